#!/usr/bin/env bash
# A short pass of every fuzz target, so a regression shows: each runs over its seed corpus, then
# a fixed number of mutated inputs from a fixed seed. Any crash, leak, sanitizer report or hang
# fails the pass.
# Usage: fuzz/run_short.sh BUILD_DIR   (a build made with -DCALLFLOOR_FUZZ=ON)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# target, executions: the loader plays 600 frames for each input, the others are quick.
targets=("save_loader 300" "script 200000" "command_line 50000")
for t in "${targets[@]}"; do
  set -- $t
  name="$1" runs="$2"
  mkdir -p "$work/$name"
  echo "-- $name: the seed corpus, then $runs executions"
  start=$SECONDS
  # The targets' own scratch folders (the loader's save) go in the work folder too, and with it.
  if ! (cd "$work" && TMPDIR="$work" "$build/fuzz/${name}_fuzz" -seed=1 -runs="$runs" -timeout=60 \
          -artifact_prefix="$work/$name-" "$work/$name" "$here/corpus/$name" >"$work/$name.log" 2>&1); then
    tail -n 60 "$work/$name.log"
    cp "$work/$name"-* "$build/" 2>/dev/null || true
    echo "fuzz target $name failed; the input that did it is kept in $build/" >&2
    exit 1
  fi
  grep -E "^Done|cov:" "$work/$name.log" | tail -n 1
  echo "   $((SECONDS - start)) s"
done
