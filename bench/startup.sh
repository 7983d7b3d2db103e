#!/usr/bin/env bash
# The start-up figure: runs `callfloor --timings` N times (default 20) and prints the median of
# every phase, and the median wall time of the whole process (start to exit after the first
# frame). Usage: bench/startup.sh BUILD_DIR [N] [--headless]
# Without --headless it needs a display; on a machine without one, run it under xvfb-run.
set -euo pipefail
build="$(cd "${1:?usage: startup.sh BUILD_DIR [N] [--headless]}" && pwd)"
runs="${2:-20}"
mode="${3:-}"
args=(--timings)
[[ "$mode" == "--headless" ]] && args+=(--headless --frames 1)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A settings file of its own, so the player's remembered window does not change the figure.
export XDG_CONFIG_HOME="$work/config"
for ((i = 0; i < runs; ++i)); do
  t0=$(date +%s%N)
  (cd "$work" && SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$build/callfloor" "${args[@]}") >"$work/run$i.txt"
  t1=$(date +%s%N)
  echo "  process $(((t1 - t0) / 1000))" | awk '{printf "  %-16s %8.2f\n", $1, $2 / 1000}' >>"$work/run$i.txt"
done
cat "$work"/run*.txt | python3 -c '
import statistics, sys
order, values = [], {}
for line in sys.stdin:
    if not line.startswith("  "):
        continue
    name, ms = line.strip().rsplit(None, 1)
    if name not in values:
        order.append(name)
        values[name] = []
    values[name].append(float(ms))
print(f"median of {len(values[order[0]])} runs, ms")
for name in order:
    print(f"  {name:<16} {statistics.median(values[name]):8.2f}")
'
