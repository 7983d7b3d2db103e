#!/usr/bin/env bash
# Installs what is missing (the tools of development too), builds with warnings as errors, runs
# every test and one short pass of the benchmarks, makes and checks the Debian package and the
# source tarball; then builds and runs the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer; runs the fuzz targets briefly, the game in hostile environments and
# the browser version in headless Chromium; then checks the formatting of every source.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
jobs="$(nproc)"

scripts/deps.sh --develop

# Every option is given, as ./run.sh configures the same build folder without the tests.
echo "== build (Release)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCALLFLOOR_WERROR=ON -DCALLFLOOR_TESTS=ON -DCALLFLOOR_BENCH=ON \
  -DCALLFLOOR_FUZZ=OFF >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"
if [[ -x build/bench/callfloor_bench ]]; then
  echo "== benchmarks (one short pass, so they keep running; times are not checked)"
  (cd build && bench/callfloor_bench --benchmark_min_time=0.01 --benchmark_repetitions=1 >/dev/null)
fi
echo "== the Debian package (cpack -G DEB, its files, unpacked into a scratch root)"
tests/package_check.sh build
echo "== the source tarball (its files, and the game built from it alone)"
tests/source_check.sh build

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCALLFLOOR_SANITIZE=ON -DCALLFLOOR_WERROR=ON -DCALLFLOOR_TESTS=ON -DCALLFLOOR_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== fuzz targets (clang 14, libFuzzer: each over its seed corpus, then a fixed short run)"
# -O1 with line tables only builds in half the time of -O2 -g and still names every line of a
# report's stack.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCALLFLOOR_FUZZ=ON -DCALLFLOOR_TESTS=OFF \
  -DCALLFLOOR_BENCH=OFF -DCALLFLOOR_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target save_loader_fuzz script_fuzz command_line_fuzz
fuzz/run_short.sh build-fuzz

echo "== hostile environments (real mounts and displays where this machine allows them)"
tools/hostile_env.sh build/callfloor

echo "== the browser version (emscripten; SDL built once into build-web/deps; headless Chromium)"
CALLFLOOR_WERROR=ON scripts/web.sh --browser build-web
/usr/bin/python3 tests/web/browser_test.py --web build-web --desktop build/callfloor --shots build-web/shots

echo "== formatting"
scripts/check-format.sh

echo "All tests passed."
