#!/usr/bin/env bash
# Makes the source tarball (the dist target: git archive of the last commit) and CPack's source
# package, and checks them as someone who downloads one would: one callfloor-VERSION.tar.gz of at
# most 2 MB holding exactly the files git tracks; then the game is built from the tarball alone,
# as a plain Release configure does where GoogleTest and Benchmark are missing (the tests and the
# benchmarks turn themselves off), and it plays a run to the same dump as the build's own binary.
# Only the game is built (ccache is used where it is installed), so the check stays cheap.
# Usage: tests/source_check.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "  FAILED: $*"
  failures=$((failures + 1))
}
most=$((2 * 1024 * 1024))

version="$("$build/callfloor" --version | head -n 1 | sed 's/^callfloor //')"
name="callfloor-$version"
git -C "$here" ls-tree -r --name-only HEAD | sort >"$work/tracked"

# The files of an archive, below its one top folder, which must be NAME.
files_of() {  # ARCHIVE OUT
  tar tzf "$1" | grep -v '/$' | sort >"$2.raw"
  if grep -qv "^$name/" "$2.raw"; then fail "$(basename "$1") holds files outside $name/"; fi
  sed "s|^$name/||" "$2.raw" >"$2"
}

# The dist target: exactly the tracked files of the last commit.
cmake --build "$build" --target dist >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; fail "the dist target failed"; }
tarball="$build/$name.tar.gz"
if [[ ! -f "$tarball" ]]; then
  echo "source_check: the dist target made no $name.tar.gz" >&2
  exit 1
fi
size="$(stat -c %s "$tarball")"
echo "$name.tar.gz: $((size / 1024)) KiB, $(wc -l <"$work/tracked") files"
((size <= most)) || fail "$name.tar.gz is $size bytes, more than 2 MB"
files_of "$tarball" "$work/dist"
diff "$work/tracked" "$work/dist" >"$work/dist.diff" || { cat "$work/dist.diff"; fail "the tarball's files are not the tracked ones"; }

# CPack's source package: one .tar.gz by the same name, of the tracked files and nothing more.
(cd "$build" && cpack --config CPackSourceConfig.cmake -B "$work/cpack" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack --config CPackSourceConfig.cmake failed"; }
grep -q "^CMake \(Warning\|Error\)" "$work/cpack.log" && { cat "$work/cpack.log"; fail "cpack warns"; }
made=("$work"/cpack/*.*)
if [[ ${#made[@]} -ne 1 || "${made[0]}" != "$work/cpack/$name.tar.gz" ]]; then
  fail "CPack's source package is not one $name.tar.gz: ${made[*]##*/}"
else
  size="$(stat -c %s "${made[0]}")"
  ((size <= most)) || fail "CPack's $name.tar.gz is $size bytes, more than 2 MB"
  files_of "${made[0]}" "$work/cpack-files"
  while read -r f; do fail "CPack's source package holds $f, which git does not track"; done < <(comm -13 "$work/tracked" "$work/cpack-files")
  while read -r f; do fail "CPack's source package lacks $f"; done < <(comm -23 "$work/tracked" "$work/cpack-files")
fi

# Built from the tarball alone: a plain configure, with GoogleTest and Benchmark out of its sight.
tar xzf "$tarball" -C "$work"
src="$work/$name"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$work"  # the paths below it are the same every time, so earlier builds count
fi
if ! cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "source_check: the tarball does not configure" >&2
  exit 1
fi
grep -q "not building the tests: GoogleTest" "$work/configure.log" ||
  fail "the configure without GoogleTest does not say that the tests are off"
if ! cmake --build "$src/build" --target callfloor -j"$(nproc)" >"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log"
  echo "source_check: the game does not build from the tarball" >&2
  exit 1
fi

# It plays: the same run as the build's own binary, to the same dump.
mkdir "$work/ours" "$work/theirs"
run=(--headless --frames 900 --seed 3 --dump d.json)
(cd "$work/ours" && "$build/callfloor" "${run[@]}" >/dev/null 2>&1) || fail "the build's own game does not play"
(cd "$work/theirs" && "$src/build/callfloor" "${run[@]}" >/dev/null 2>&1) ||
  fail "the game built from the tarball does not play"
cmp -s "$work/ours/d.json" "$work/theirs/d.json" || fail "the game built from the tarball plays otherwise"

if [[ $failures -gt 0 ]]; then
  echo "source_check: $failures failed" >&2
  exit 1
fi
echo "source_check: the tarball holds the tracked files, builds and plays"
