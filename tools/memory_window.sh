#!/usr/bin/env bash
# Resident memory of the game in its window over a long session: the game runs on a virtual
# display (Xvfb) at 4x speed (set through a comfort settings file of its own), with no sound
# device, while random clicks and "1" keys land on the window every half second or so. VmRSS is
# read from /proc every INTERVAL seconds (default 10) into RSS_CSV (default window-rss.csv); the
# start figure is the first sample after WARMUP seconds (default 60).
#
#   tools/memory_window.sh build/callfloor 3600     # an hour
set -euo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 CALLFLOOR SECONDS" >&2
  exit 2
fi
game="$(realpath "$1")"
seconds="$2"
interval="${INTERVAL:-10}"
warmup="${WARMUP:-60}"  # seconds before the figure taken as the start (textures and sounds settle)
csv="$(realpath -m "${RSS_CSV:-window-rss.csv}")"

if [[ -z "${MEMORY_WINDOW_INNER:-}" ]]; then
  exec env MEMORY_WINDOW_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/callfloor" "$work/run"
printf '[play]\nspeed = 4\n' >"$work/config/callfloor/callfloor.ini"
cd "$work/run"
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$game" --scale 1 >/dev/null 2>&1 &
pid=$!

win=""
for _ in $(seq 50); do
  win="$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)"
  [[ -n "$win" ]] && break
  sleep 0.2
done
if [[ -z "$win" ]]; then
  echo "the game's window did not appear" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
fi

start=$(date +%s)
next_sample=0
echo "seconds,rss_kb" >"$csv"
while kill -0 "$pid" 2>/dev/null; do
  now=$(($(date +%s) - start))
  ((now >= seconds)) && break
  if ((now >= next_sample)); then
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n "$rss" ]] && echo "$now,$rss" >>"$csv"
    next_sample=$((now + interval))
  fi
  # Anywhere in the room (256 x 384 at scale 1); now and then the "1" key.
  if ((RANDOM % 8 == 0)); then
    xdotool key --window "$win" 1 2>/dev/null || true
  else
    xdotool mousemove --window "$win" $((RANDOM % 256)) $((RANDOM % 384)) click 1 2>/dev/null || true
  fi
  sleep "0.$((2 + RANDOM % 7))"
done
alive=1
kill -0 "$pid" 2>/dev/null || alive=0
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The game saves at every month's turn, so a save shows that the clicks played it.
if [[ -f Save.ini ]]; then
  echo "the session played: Save.ini written, $(grep -m1 '^year' Save.ini || true) $(grep -m1 '^month' Save.ini || true)"
fi
awk -F, -v alive="$alive" -v warmup="$warmup" 'NR > 1 {
    n++; last = $2; t = $1
    if (!started && $1 >= warmup) { started = 1; first = $2; first_t = $1 }
    if ($2 > peak) peak = $2
  }
  END {
    if (!started) { first = last; first_t = t }
    printf "samples %d over %d s%s\n", n, t, alive ? "" : " (the game ended early)"
    printf "RSS at %d s: %d kB; highest %d kB; last %d kB; growth from then to last %+d kB\n",
           first_t, first, peak, last, last - first
  }' "$csv"
