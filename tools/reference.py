#!/usr/bin/env python3
"""The game's recorded behaviour, kept so that a change which should change nothing is proved to.

  tools/reference.py record BINARY   writes tests/fixtures/reference/ anew from BINARY, replaying
                                     the kept monkey input (a missing one is made afresh)
  tools/reference.py record --new-monkey BINARY   the same, with the monkey's input made anew
  tools/reference.py check BINARY    plays every case again and compares, byte for byte

A case is a headless run (seed, frames, input script) whose state dump and Save.ini are kept, or
an autoplay batch (seeds 1 to 16 of a strategy, ten game years each) whose per-game CSV, with the
final state's checksum, is kept. The monkey's input scripts are recorded once and kept as the
input of their cases. A failing check says which case differs, and whether the state differs or
only what the last frame drew.
"""

import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FIXTURES = os.path.join(ROOT, "tests", "fixtures")
REFERENCE = os.path.join(FIXTURES, "reference")

# Runs by the fixture scripts: (name, seed, frames, script).
SCRIPTED = [
    ("campaign_loop", 5, 14600, os.path.join(FIXTURES, "campaign_loop.txt")),
    ("management", 1, 9700, os.path.join(FIXTURES, "management.txt")),
    ("hire_and_take", 6, 1300, os.path.join(FIXTURES, "hire_and_take.txt")),
]
# Random input from the monkey: (seed, frames).
MONKEY = [(s, 5000) for s in range(1, 7)] + [(11, 40000), (12, 40000)]
AUTOPLAY = [("careful", 16), ("greedy", 16)]
YEARS = 10


def monkey_script(seed):
    return os.path.join(REFERENCE, "monkey-%d.txt" % seed)


def cases():
    out = [(name, seed, frames, script) for name, seed, frames, script in SCRIPTED]
    out += [("monkey-%d" % seed, seed, frames, monkey_script(seed)) for seed, frames in MONKEY]
    return out


def run(args, cwd):
    r = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RuntimeError("%s exited %d: %s" % (" ".join(args), r.returncode, r.stderr.strip()))
    return r.stdout


def play(binary, seed, frames, script):
    """The dump and the Save.ini of one headless run, in a folder of its own."""
    with tempfile.TemporaryDirectory(prefix="callfloor-reference-") as d:
        run([binary, "--headless", "--seed", str(seed), "--frames", str(frames), "--script", script,
             "--dump", "dump.json"], d)
        with open(os.path.join(d, "dump.json"), "rb") as f:
            dump = f.read()
        save = b""
        if os.path.exists(os.path.join(d, "Save.ini")):
            with open(os.path.join(d, "Save.ini"), "rb") as f:
                save = f.read()
        return dump, save


def autoplay(binary, strategy, games):
    with tempfile.TemporaryDirectory(prefix="callfloor-reference-") as d:
        run([binary, "--autoplay", str(YEARS), "--seed", "1", "--games", str(games), "--strategy", strategy,
             "--out", "out"], d)
        with open(os.path.join(d, "out", strategy + "-games.csv"), "rb") as f:
            return f.read()


def write_gz(path, data):
    # mtime 0: the same content gives the same file.
    with open(path, "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", mtime=0, filename="") as f:
        f.write(data)


def read_gz(path):
    with gzip.open(path, "rb") as f:
        return f.read()


def record(binary, new_monkey=False):
    os.makedirs(REFERENCE, exist_ok=True)
    # The monkey's input is what its cases replay: a change to the game changes what the monkey
    # would press, so recording it anew would move every monkey case for reasons of its own.
    for seed, frames in MONKEY:
        if os.path.exists(monkey_script(seed)) and not new_monkey:
            continue
        with tempfile.TemporaryDirectory(prefix="callfloor-reference-") as d:
            run([binary, "--headless", "--monkey", "--frames", str(frames), "--seed", str(seed),
                 "--monkey-script", "m.txt"], d)
            shutil.copy(os.path.join(d, "m.txt"), monkey_script(seed))
    for name, seed, frames, script in cases():
        dump, save = play(binary, seed, frames, script)
        write_gz(os.path.join(REFERENCE, name + ".dump.json.gz"), dump)
        write_gz(os.path.join(REFERENCE, name + ".Save.ini.gz"), save)
    for strategy, games in AUTOPLAY:
        with open(os.path.join(REFERENCE, "autoplay-%s.csv" % strategy), "wb") as f:
            f.write(autoplay(binary, strategy, games))
    print("recorded %d runs and %d autoplay batches into %s" % (len(cases()), len(AUTOPLAY), REFERENCE))


def first_difference(a, b, path="$"):
    """The first JSON path at which two values differ, or None."""
    if type(a) is not type(b):
        return path
    if isinstance(a, dict):
        for k in list(a.keys()) + [k for k in b.keys() if k not in a]:
            if k not in a or k not in b:
                return "%s.%s" % (path, k)
            d = first_difference(a[k], b[k], "%s.%s" % (path, k))
            if d:
                return d
        if list(a.keys()) != list(b.keys()):
            return path + " (key order)"
        return None
    if isinstance(a, list):
        for i, (x, y) in enumerate(zip(a, b)):
            d = first_difference(x, y, "%s[%d]" % (path, i))
            if d:
                return d
        return None if len(a) == len(b) else "%s (length %d, was %d)" % (path, len(b), len(a))
    return None if a == b else "%s (%r, was %r)" % (path, b, a)


def explain_dump(kept, now):
    try:
        a, b = json.loads(kept), json.loads(now)
    except ValueError:
        return "the dump is not JSON"
    state_a = {k: v for k, v in a.items() if k != "draw"}
    state_b = {k: v for k, v in b.items() if k != "draw"}
    where = first_difference(state_a, state_b)
    if where:
        return "the state differs first at " + where
    return "only the drawing differs, first at " + (first_difference(a.get("draw"), b.get("draw"), "$.draw") or "?")


def check(binary):
    failures = []
    for name, seed, frames, script in cases():
        dump, save = play(binary, seed, frames, script)
        kept_dump = read_gz(os.path.join(REFERENCE, name + ".dump.json.gz"))
        kept_save = read_gz(os.path.join(REFERENCE, name + ".Save.ini.gz"))
        if dump != kept_dump:
            failures.append("%s: the dump differs: %s" % (name, explain_dump(kept_dump, dump)))
        if save != kept_save:
            failures.append("%s: the Save.ini differs" % name)
    for strategy, games in AUTOPLAY:
        with open(os.path.join(REFERENCE, "autoplay-%s.csv" % strategy), "rb") as f:
            kept = f.read()
        now = autoplay(binary, strategy, games)
        if now != kept:
            rows = [(x, y) for x, y in zip(kept.decode().splitlines(), now.decode().splitlines()) if x != y]
            failures.append("autoplay %s: %d games differ, the first: %s -> %s" % (
                strategy, len(rows), rows[0][0] if rows else "?", rows[0][1] if rows else "?"))
    for f in failures:
        print("reference: " + f)
    if failures:
        print("reference: %d differences; if the change is meant to change behaviour, record anew with "
              "tools/reference.py record build/callfloor and say why in the commit" % len(failures))
        return 1
    print("reference: %d runs and %d autoplay batches as recorded" % (len(cases()), len(AUTOPLAY)))
    return 0


def main():
    args = sys.argv[1:]
    new_monkey = args[:2] == ["record", "--new-monkey"]
    if new_monkey:
        args = ["record"] + args[2:]
    if len(args) != 2 or args[0] not in ("record", "check"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    binary = os.path.abspath(args[1])
    if args[0] == "record":
        record(binary, new_monkey)
        return 0
    return check(binary)


if __name__ == "__main__":
    sys.exit(main())
