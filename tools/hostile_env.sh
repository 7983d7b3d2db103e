#!/usr/bin/env bash
# The real game on a machine that is against it, with real mounts and displays where this machine
# allows them: a full disk (a small tmpfs filled up), a read-only folder (a tmpfs remounted
# read-only), no sound device, and a display far smaller than the window. In each the game plays
# on or ends with a clear message, and the save that was there stays byte for byte and loads.
# What cannot be set up here (mounts need root, the small display needs Xvfb) is skipped with a
# note. The same cases without mounts run as tests (HostileEnvironment.*, SaveHome.*). A player's
# game saving in its data folder under HOME is tried the same way.
# Usage: tools/hostile_env.sh BINARY
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
# The first year's script as played over a save: NEW GAME asks first, YES (88, 240) answers at the
# next frame, and every later event comes a frame later.
script="$work/over_a_save.txt"
awk '{ if ($1 ~ /^[0-9]+$/ && $1 > 2) $1 = $1 + 1; print; if ($1 == 2 && $2 == "click") print "3 click 88 240" }' \
  "$here/tests/fixtures/campaign_loop.txt" >"$script"
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

# A save to keep: a first month of a new company.
(cd "$work" && "$game" --headless --frames 1300 --seed 6 --script "$here/tests/fixtures/hire_and_take.txt" \
  >/dev/null 2>&1)
[[ -f "$work/Save.ini" ]] || { echo "hostile_env: no save to start from" >&2; exit 1; }
cp "$work/Save.ini" "$work/kept.ini"

# check NAME DIR EXPECTED_CODE TEXT COMMAND...: runs COMMAND in DIR (in RUN_IN instead, when set),
# wants its exit code and TEXT in its output, then the save in DIR as it was and loading.
check() {
  local name="$1" dir="$2" want="$3" says="$4"
  shift 4
  local out code
  out="$(cd "${RUN_IN:-$dir}" && "$@" 2>&1)"
  code=$?
  local verdict="ok"
  [[ $code -eq $want ]] || verdict="exit $code, wanted $want"
  [[ "$out" == *"$says"* ]] || verdict="$verdict; no \"$says\" in: $(printf '%s' "$out" | tail -n 3)"
  cmp -s "$dir/Save.ini" "$work/kept.ini" || verdict="$verdict; the save changed"
  (cd "$dir" && "$game" --save-dir . --check-save >/dev/null 2>&1) || verdict="$verdict; the save no longer loads"
  if [[ "$verdict" == "ok" ]]; then
    echo "  $name: ok (exit $code: $(printf '%s' "$out" | grep -m1 -F "$says"))"
  else
    echo "  $name: FAILED: $verdict"
    failures=$((failures + 1))
  fi
}

small_tmpfs() {  # DIR SIZE: false when it cannot be mounted here
  mkdir -p "$1" && mount -t tmpfs -o "size=$2" tmpfs "$1" 2>/dev/null && mounted+=("$1")
}

echo "hostile environments:"
if small_tmpfs "$work/full" 64k; then
  cp "$work/kept.ini" "$work/full/Save.ini"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null
  check "a full disk (64 KiB tmpfs, filled)" "$work/full" 4 "could not be saved" \
    "$game" --headless --frames 1300 --seed 5 --script "$script"
else
  echo "  a full disk: skipped, a tmpfs cannot be mounted here (not root?)"
fi

if small_tmpfs "$work/ro" 1m; then
  cp "$work/kept.ini" "$work/ro/Save.ini"
  if mount -o remount,ro "$work/ro" 2>/dev/null; then
    check "a read-only folder (tmpfs remounted read-only)" "$work/ro" 4 "could not be saved" \
      "$game" --headless --frames 1300 --seed 5 --script "$script"
  else
    echo "  a read-only folder: skipped, the tmpfs cannot be remounted read-only here"
  fi
else
  echo "  a read-only folder: skipped, a tmpfs cannot be mounted here (not root?)"
fi

mkdir -p "$work/plain" && cp "$work/kept.ini" "$work/plain/Save.ini"
check "no sound device (SDL_AUDIODRIVER=nosuchdevice)" "$work/plain" 0 "no sound" \
  env SDL_AUDIODRIVER=nosuchdevice SDL_VIDEODRIVER=dummy "$game" --timings
check "no video (SDL_VIDEODRIVER=nosuchdisplay)" "$work/plain" 1 "cannot start the video" \
  env SDL_VIDEODRIVER=nosuchdisplay "$game" --timings
check "no display (DISPLAY and WAYLAND_DISPLAY unset)" "$work/plain" 1 "no display" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR HOME="$work/plain" timeout 10 "$game"

# A lock that cannot be taken: no game saves there, and each says so.
for lock in folder link nobody; do
  mkdir -p "$work/lock-$lock" && cp "$work/kept.ini" "$work/lock-$lock/Save.ini"
  case $lock in
    folder) mkdir "$work/lock-$lock/.callfloor.lock" ;;
    link) ln -s "$work/kept.ini" "$work/lock-$lock/.callfloor.lock" ;;
    nobody)
      : >"$work/lock-$lock/.callfloor.lock" && chmod 666 "$work/lock-$lock/.callfloor.lock"
      chown 65534 "$work/lock-$lock/.callfloor.lock" 2>/dev/null ||
        { echo "  a lock of another user's: skipped, not root"; continue; } ;;
  esac
  what="a $lock"; [[ $lock == nobody ]] && what="another user's file"
  check "a lock that is $what" "$work/lock-$lock" 4 "does not save" \
    "$game" --headless --frames 1300 --seed 5 --script "$script"
done

if command -v xvfb-run >/dev/null 2>&1; then
  check "a 160x120 display, the window at scale 16" "$work/plain" 0 "first frame" \
    xvfb-run -a -s "-screen 0 160x120x24" "$game" --scale 16 --timings
  check "a 160x120 display, the largest scale that fits" "$work/plain" 0 "first frame" \
    xvfb-run -a -s "-screen 0 160x120x24" "$game" --timings
else
  echo "  a small display: skipped, no xvfb-run here"
fi

# A player's game keeps its save in the data folder under HOME. The same mounts under it: the run
# plays on from the working folder "/", says the save failed, and leaves the one there as it was.
player=(env -u XDG_DATA_HOME "$game" --player-saves --headless --frames 1300 --seed 5 --script "$script")
if small_tmpfs "$work/fullhome/.local/share/callfloor" 64k; then
  cp "$work/kept.ini" "$work/fullhome/.local/share/callfloor/Save.ini"
  dd if=/dev/zero of="$work/fullhome/.local/share/callfloor/filler" bs=4k 2>/dev/null
  RUN_IN=/ check "the data folder on a full disk" "$work/fullhome/.local/share/callfloor" 4 "could not be saved" \
    env HOME="$work/fullhome" "${player[@]}"
else
  echo "  the data folder on a full disk: skipped, a tmpfs cannot be mounted here (not root?)"
fi
if small_tmpfs "$work/rohome/.local/share" 1m; then
  mkdir -p "$work/rohome/.local/share/callfloor" && cp "$work/kept.ini" "$work/rohome/.local/share/callfloor/Save.ini"
  if mount -o remount,ro "$work/rohome/.local/share" 2>/dev/null; then
    RUN_IN=/ check "the data folder read-only" "$work/rohome/.local/share/callfloor" 4 "could not be saved" \
      env HOME="$work/rohome" "${player[@]}"
  else
    echo "  the data folder read-only: skipped, the tmpfs cannot be remounted read-only here"
  fi
else
  echo "  the data folder read-only: skipped, a tmpfs cannot be mounted here (not root?)"
fi
# No HOME at all, or an empty one: the working folder, said so (a short run: the save stays).
mkdir -p "$work/nohome" && cp "$work/kept.ini" "$work/nohome/Save.ini"
check "HOME unset" "$work/nohome" 0 "the game saves in the working folder" \
  env -u HOME -u XDG_DATA_HOME "$game" --player-saves --headless --frames 5
check "HOME empty" "$work/nohome" 0 "the game saves in the working folder" \
  env -u XDG_DATA_HOME HOME= "$game" --player-saves --headless --frames 5

# HOME an empty folder and the working folder "/": the save and, months later, its backups appear
# in ~/.local/share/callfloor and nowhere else; the window on SDL's dummy driver adds only its
# settings file.
mkdir -p "$work/emptyhome"
before="$(ls -A /)"
out="$(cd / && env -u XDG_DATA_HOME HOME="$work/emptyhome" "$game" --player-saves --headless --frames 4000 \
  --seed 5 --script "$here/tests/fixtures/campaign_loop.txt" 2>&1)"
code=$?
(cd / && env -u XDG_DATA_HOME HOME="$work/emptyhome" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" \
  --timings >/dev/null 2>&1)
files="$(cd "$work/emptyhome" && find . -type f | sort | tr '\n' ' ')"
want="./.config/callfloor/callfloor.ini ./.local/share/callfloor/Save.ini \
./.local/share/callfloor/backups/Save-1999-05.ini ./.local/share/callfloor/backups/Save-1999-06.ini "
if [[ $code -eq 0 && "$files" == "$want" && "$(ls -A /)" == "$before" ]] &&
  "$game" --save-dir "$work/emptyhome/.local/share/callfloor" --check-save >/dev/null 2>&1; then
  echo "  HOME an empty folder, started from /: ok (the save and two backups in ~/.local/share/callfloor)"
else
  echo "  HOME an empty folder, started from /: FAILED: exit $code; files: $files; $(printf '%s' "$out" | tail -n 2)"
  failures=$((failures + 1))
fi

if [[ $failures -gt 0 ]]; then
  echo "hostile_env: $failures failed" >&2
  exit 1
fi
