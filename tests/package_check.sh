#!/usr/bin/env bash
# Makes the Debian package of a Release build (cpack -G DEB) and looks at it as a packager would:
# its control fields, its files (dpkg-deb -c), and, unpacked into a scratch root (dpkg -x), each
# file where the metainfo, the desktop entry and the manual page say it is, and nothing else. There
# the metainfo and the desktop entry are validated, the manual page is read for warnings, the
# packaged game starts and plays, and its window, on a display of its own (Xvfb), has the class
# the desktop entry names.
# Usage: tests/package_check.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
started=()  # processes of ours to end before the scratch folder goes
trap 'for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
# What the tools below leave in the temp folder (lintian keeps a folder of its own there) goes with
# the scratch folder.
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
failures=0
fail() {
  echo "  FAILED: $*"
  failures=$((failures + 1))
}

# The package is made in the scratch folder, so the build folder gets no _CPack_Packages.
if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "package_check: cpack -G DEB failed" >&2
  exit 1
fi
grep -q "^CMake \(Warning\|Error\)" "$work/cpack.log" && { cat "$work/cpack.log"; fail "cpack warns"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "package_check: cpack made no single .deb" >&2; exit 1; }
deb="${debs[0]}"
echo "$(basename "$deb"), $(du -k "$deb" | cut -f1) KiB:"
dpkg-deb -c "$deb" | awk '{ print "  " $6 }'

# The control fields: the version the game reports, section games, dependencies found from the
# libraries the binary links.
field() { dpkg-deb -f "$deb" "$1"; }
package="$(field Package)"
version="$("$build/callfloor" --version | head -n 1 | sed 's/^callfloor //')"
[[ "$(field Version)" == "$version" ]] || fail "Version $(field Version), the game says $version"
[[ "$(field Section)" == games ]] || fail "Section $(field Section), not games"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
description="$(field Description)"
[[ -n "$description" ]] || fail "no Description"
[[ "$description" != *";"* ]] || fail "the Description holds a CMake list's semicolons: $description"
while IFS= read -r line; do
  ((${#line} <= 80)) || fail "a line of the Description is longer than 80 columns: $line"
done <<<"$description"
depends="$(field Depends)"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0; do
  [[ "$depends" == *"$lib "* || "$depends" == *"$lib," || "$depends" == *"$lib" ]] ||
    fail "Depends has no $lib: $depends"
done
echo "$package $version, Depends: $depends"

root="$work/root"
dpkg -x "$deb" "$root"
expected=()  # every file the checks below find a reason for
want() {  # PATH: a file of the package, below the root
  if [[ -f "$root/$1" ]]; then expected+=("./$1"); else fail "not in the package: /$1"; fi
}

# The metainfo: named for its id; the desktop entry it launches and the binary it provides.
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
metainfo="${metainfos[0]}"
[[ ${#metainfos[@]} -eq 1 && -f "$metainfo" ]] || { echo "package_check: no single metainfo" >&2; exit 1; }
id="$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")"
want "usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate.log" 2>&1 ||
  { cat "$work/validate.log"; fail "the metainfo is not valid"; }
# Its notes below a warning are each in the README's packaging notes, with their reasons.
while read -r _ _ tag _; do
  grep -qF "\`$tag\`" "$here/README.md" || fail "appstreamcli's $tag is not in the README's packaging notes"
done < <(grep -E '^[IP]: ' "$work/validate.log")
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
[[ "$launchable" == "$id.desktop" ]] || fail "the metainfo launches $launchable, not $id.desktop"
want "usr/share/applications/$launchable"
binary="$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")"
# In /usr/bin, or in /usr/games as Debian's policy has it for a game (-DCMAKE_INSTALL_BINDIR=games).
bindir=usr/bin
[[ -f "$root/usr/games/$binary" ]] && bindir=usr/games
want "$bindir/$binary"

# The desktop entry: valid; the program it runs and its icon at every size, each a PNG of it.
desktop="$root/usr/share/applications/$launchable"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[[ "$exec_name" == "$binary" ]] || fail "the desktop entry runs $exec_name, the metainfo provides $binary"
[[ -x "$root/$bindir/$exec_name" ]] || fail "/$bindir/$exec_name is not executable"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 24 32 48 64 128 256; do
  png="usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  want "$png"
  [[ ! -f "$root/$png" ]] || [[ "$(file -b "$root/$png")" == "PNG image data, $size x $size,"* ]] ||
    fail "/$png is not a $size by $size PNG: $(file -b "$root/$png")"
done

# The manual page: in the section its header names, for the program its NAME names, without a
# warning when read.
manuals=("$root"/usr/share/man/man*/*.gz)
manual="${manuals[0]}"
[[ ${#manuals[@]} -eq 1 && -f "$manual" ]] || { echo "package_check: no single manual page" >&2; exit 1; }
read -r _ title section _ < <(zcat "$manual" | grep -m1 '^\.TH ')
name="$(echo "$title" | tr '[:upper:]' '[:lower:]')"
want "usr/share/man/man$section/$name.$section.gz"
[[ "$name" == "$binary" ]] || fail "the manual page is for $name, the package's program is $binary"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)" || fail "man cannot read it"
[[ -z "$warnings" ]] || fail "the manual page reads with warnings: $warnings"

# The licence and the README in the package's documentation folder, the README's screenshot with
# them, the copyright file and the changelog.
for doc in LICENSE README.md docs/screenshot.png copyright changelog.gz; do want "usr/share/doc/$package/$doc"; done

# The copyright file holds the notice of each library compiled into the program, with the copyright
# lines those libraries' own packages give for their code.
copyright="$root/usr/share/doc/$package/copyright"
for lib in libcli11-dev nlohmann-json3-dev libsimpleini-dev; do
  theirs="/usr/share/doc/$lib/copyright"
  [[ -f "$theirs" ]] || { fail "no $theirs to compare the notices with"; continue; }
  # The first Copyright: line of their "Files: *" stanza.
  line="$(awk '/^Files: \*$/ { f = 1; next } f && /^Copyright:/ { print; exit }' "$theirs")"
  if [[ -z "$line" ]] || ! grep -qxF "$line" "$copyright"; then fail "the copyright file lacks $lib's \"$line\""; fi
done

# The changelog's newest entry is this version.
changelog_version="$(zcat "$root/usr/share/doc/$package/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>&1)"
[[ "$changelog_version" == "$version" ]] || fail "the changelog's newest entry is $changelog_version, not $version"

# lintian, as Debian judges a package: no error and no warning. Each info-level or pedantic tag it
# still gives is one the README's packaging notes list with its reason.
lintian --pedantic --display-info "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
  { cat "$work/lintian.err"; fail "lintian failed"; }
if grep -q '^[EW]: ' "$work/lintian.log"; then
  grep '^[EW]: ' "$work/lintian.log"
  fail "lintian finds errors or warnings"
fi
while read -r level _ tag _; do
  grep -qF "\`$tag\`" "$here/README.md" || fail "lintian's $level $tag is not in the README's packaging notes"
done < <(grep '^[IPX]: ' "$work/lintian.log")
echo "lintian --pedantic: $(grep -c '^[IPX]: ' "$work/lintian.log") tags left, none an error or a warning"

# Nothing else: no test, benchmark or tool of the build went in.
while read -r path; do
  printf '%s\n' "${expected[@]}" | grep -qxF "$path" || fail "in the package for no reason: ${path#.}"
done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')

# The packaged game starts from the scratch root and plays a few frames.
mkdir "$work/play"
(cd "$work/play" && "$root/$bindir/$binary" --headless --frames 60 >/dev/null 2>&1) ||
  fail "the packaged game does not play"

# The window: its X11 class is the desktop id, and the entry says so (StartupWMClass), so a desktop
# matches the running game to its entry's name and icon.
[[ "$(sed -n 's/^StartupWMClass=//p' "$desktop")" == "$id" ]] || fail "the desktop entry's StartupWMClass is not $id"
if ! command -v Xvfb >/dev/null || ! command -v xprop >/dev/null; then
  fail "no Xvfb or xprop to look at the window with (scripts/deps.sh --develop installs them)"
else
  # Xvfb picks a free display and writes its number.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  started+=($!)
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  display=":$(head -n 1 "$work/display")"
  # A home of its own, so the game saves nothing of the player's; no sound card needed.
  mkdir -p "$work/window/home"
  (cd "$work/window" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u SDL_VIDEODRIVER HOME="$work/window/home" \
    DISPLAY="$display" SDL_AUDIODRIVER=dummy "$root/$bindir/$binary" >"$work/window.log" 2>&1) &
  started+=($!)
  title="$(sed -n 's/^Name=//p' "$desktop")"
  class=""
  for _ in $(seq 100); do
    class="$(DISPLAY="$display" xprop -name "$title" WM_CLASS 2>/dev/null)" && break
    class=""
    sleep 0.1
  done
  [[ "$class" == "WM_CLASS(STRING) = \"$id\", \"$id\"" ]] ||
    fail "the window's class is not $id: ${class:-no window named $title on $display}$(cat "$work/window.log")"
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  wait "${started[@]}" 2>/dev/null || true
  started=()
  echo "the window's class: ${class#*= }"
fi

if [[ $failures -gt 0 ]]; then
  echo "package_check: $failures failed" >&2
  exit 1
fi
echo "package_check: every file in place"
