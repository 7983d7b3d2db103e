#!/usr/bin/env bash
# The real game on a machine that is against it, with real mounts and displays where this machine
# allows them: a full disk (a small tmpfs filled up), a read-only folder (a tmpfs remounted
# read-only), no sound device, and a display far smaller than the window. In each the game plays
# on or ends with a clear message, and the save that was there stays byte for byte and loads.
# What cannot be set up here (mounts need root, the small display needs Xvfb) is skipped with a
# note. The same cases without mounts run as tests (HostileEnvironment.*).
# Usage: tools/hostile_env.sh BINARY
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
script="$here/tests/fixtures/campaign_loop.txt"
work="$(mktemp -d)"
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

# check NAME DIR EXPECTED_CODE TEXT COMMAND...: runs COMMAND in DIR, wants its exit code and TEXT
# in its output, then the save in DIR as it was and loading.
check() {
  local name="$1" dir="$2" want="$3" says="$4"
  shift 4
  local out code
  out="$(cd "$dir" && "$@" 2>&1)"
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
if command -v xvfb-run >/dev/null 2>&1; then
  check "a 160x120 display, the window at scale 16" "$work/plain" 0 "first frame" \
    xvfb-run -a -s "-screen 0 160x120x24" "$game" --scale 16 --timings
  check "a 160x120 display, the largest scale that fits" "$work/plain" 0 "first frame" \
    xvfb-run -a -s "-screen 0 160x120x24" "$game" --timings
else
  echo "  a small display: skipped, no xvfb-run here"
fi

if [[ $failures -gt 0 ]]; then
  echo "hostile_env: $failures failed" >&2
  exit 1
fi
