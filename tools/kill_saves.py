#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at random moments while it saves every game month, and
checks after each kill, through the game's own --check-save, that "Save.ini" is whole and loads.

Usage: tools/kill_saves.py BINARY [--kills N] [--seed S] [--dir DIR] [--data-folder]

The game plays a first year from the title screen (a new company, an agent, a campaign; the
clock saves at every month change, about every 1,200 frames). A kill lands at a random moment of
the run; a new file (".Save.ini.*.tmp") beside the save afterwards means it landed inside a save, between the
new file's first byte and its rename. Once a save exists, every later check must find it whole:
a kill must never lose it or leave it torn. Exits 1 at the first torn or lost save.

With --data-folder the game saves as a player's game does (--player-saves): in the data folder under
a HOME of its own (HOME/.local/share/callfloor), started from a working folder of its own, with a
backup kept at every month; then every backup must be whole and load too, and the working folder
must stay empty.
"""

import argparse
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parent / "tests" / "fixtures" / "campaign_loop.txt"
FRAMES = 30000  # past the first year; the kills land long before the run would end


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("binary")
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1, help="seed of the kills' moments")
    ap.add_argument("--dir", help="working folder (default: a fresh temporary one, removed after)")
    ap.add_argument("--data-folder", action="store_true", help="save in the data folder, as the window does")
    args = ap.parse_args()
    binary = str(pathlib.Path(args.binary).resolve())
    rng = random.Random(args.seed)
    work = pathlib.Path(args.dir) if args.dir else pathlib.Path(tempfile.mkdtemp(prefix="callfloor-kills-"))
    work.mkdir(parents=True, exist_ok=True)
    cwd, folder, env, extra = work, work, None, []
    if args.data_folder:
        cwd, home = work / "cwd", work / "home"
        cwd.mkdir(exist_ok=True)
        folder = home / ".local" / "share" / "callfloor"
        env = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
        env["HOME"] = str(home)
        extra = ["--player-saves"]
    save = folder / "Save.ini"
    # The first run makes a save; every later one starts over it, where NEW GAME asks first: YES
    # (88, 240) answers at the next frame, and every later event comes a frame later.
    over_a_save = work / "over_a_save.txt"
    lines = []
    for line in SCRIPT.read_text().splitlines():
        words = line.split()
        if words and words[0].isdigit() and int(words[0]) > 2:
            line = " ".join([str(int(words[0]) + 1)] + words[1:])
        lines.append(line)
        if words[:2] == ["2", "click"]:
            lines.append("3 click 88 240  # YES, a new company over the saved one")
    over_a_save.write_text("\n".join(lines) + "\n")
    first = [binary, "--headless", "--frames", str(FRAMES), "--seed", "5", "--script", str(SCRIPT)] + extra
    command = [binary, "--headless", "--frames", str(FRAMES), "--seed", "5", "--script", str(over_a_save)] + extra
    # A save's new file is written beside it under a name of its own (".Save.ini.PID-....tmp").
    def temps():
        return list(folder.glob(".Save.ini.*.tmp"))

    def check(file):
        return subprocess.run([binary, "--save-dir", str(folder), "--check-save"] +
                              ([] if file == save else ["--load", str(file)]),
                              cwd=work, capture_output=True, text=True)
    for p in [save] + temps():
        if p.exists():
            p.unlink()

    # How long a whole run takes here, so the kills can be spread over its saving part.
    subprocess.run(first, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    if not save.exists():
        print("kill_saves: a whole run made no save", file=sys.stderr)
        return 1
    # Timed over the save, as the killed runs play.
    start = time.monotonic()
    subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    full_run = time.monotonic() - start

    kills = mid_save = no_save_yet = finished = 0
    saved_once = True  # the first run's save is there from the start: no kill may lose it
    started = time.monotonic()
    while kills < args.kills:
        for p in temps():
            p.unlink()
        game = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, full_run * 0.95))
        if game.poll() is not None:
            finished += 1  # it ended before the kill: not counted
            continue
        game.send_signal(signal.SIGKILL)
        game.wait()
        kills += 1
        if temps():
            mid_save += 1
        if not save.exists():
            if saved_once:
                print(f"kill_saves: kill {kills}: the existing save is gone", file=sys.stderr)
                return 1
            no_save_yet += 1
            continue
        saved_once = True
        for file in [save] + sorted((folder / "backups").glob("*.ini")):
            checked = check(file)
            if checked.returncode != 0:
                torn = work / f"torn-{kills}.ini"
                shutil.copyfile(file, torn)
                print(f"kill_saves: kill {kills}: {checked.stderr.strip()} (kept as {torn})", file=sys.stderr)
                return 1
        if args.data_folder and any(cwd.iterdir()):
            print(f"kill_saves: kill {kills}: the working folder was written to", file=sys.stderr)
            return 1
    took = time.monotonic() - started
    print(f"kill_saves: {kills} kills, 0 torn or lost saves; {mid_save} landed inside a save "
          f"(a new file left beside it), {no_save_yet} before the first save, {finished} runs ended "
          f"before their kill; a whole run {full_run:.2f} s, all {took:.0f} s")
    if not args.dir:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
