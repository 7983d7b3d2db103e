#!/usr/bin/env bash
# Resident memory of a long run: starts the command given, reads its VmRSS from /proc every
# INTERVAL seconds (default 1) while it runs, and prints the samples as CSV (seconds, kB) to
# RSS_CSV (default rss.csv), then the figures: RSS once started (the first sample after the first
# WARMUP seconds, default 2), the highest, the last, and the growth from the start to the last.
#
#   tools/memory_rss.sh build/callfloor --autoplay 84 --seed 1
#   INTERVAL=5 tools/memory_rss.sh build/callfloor --headless --monkey --frames 5000000 --seed 2
set -euo pipefail
if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
interval="${INTERVAL:-1}"
warmup="${WARMUP:-2}"
csv="${RSS_CSV:-rss.csv}"

"$@" >/dev/null &
pid=$!
start=$(date +%s.%N)
echo "seconds,rss_kb" >"$csv"
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [[ -n "$rss" ]] && awk -v now="$(date +%s.%N)" -v t0="$start" -v kb="$rss" 'BEGIN { printf "%.2f,%d\n", now - t0, kb }' >>"$csv"
  sleep "$interval"
done
set +e
wait "$pid"
rc=$?
set -e

awk -F, -v warmup="$warmup" -v rc="$rc" 'NR > 1 {
    n++; last = $2; t = $1
    if (!started && $1 >= warmup) { started = 1; first = $2; first_t = $1 }
    if ($2 > peak) peak = $2
  }
  END {
    if (!started) { first = last; first_t = t }
    printf "samples %d over %.0f s, exit code %d\n", n, t, rc
    printf "RSS at %.0f s: %d kB; highest %d kB; last %d kB; growth from start to last %+d kB\n",
           first_t, first, peak, last, last - first
  }' "$csv"
exit "$rc"
