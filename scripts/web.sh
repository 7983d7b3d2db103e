#!/usr/bin/env bash
# The browser build. Installs what it needs from Debian (emscripten; with --browser also Chromium,
# its driver and Selenium for the browser test), builds SDL2, SDL2_mixer and SDL2_image for
# WebAssembly once from Debian's own sources into BUILD/deps (kept between runs), then builds the
# game into BUILD (default build-web/): index.html, callfloor.js and callfloor.wasm.
# Usage: scripts/web.sh [--browser] [BUILD]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
browser=0
build="$here/build-web"
for arg in "$@"; do
  case "$arg" in
    --browser) browser=1 ;;
    *) build="$(realpath -m "$arg")" ;;
  esac
done
jobs="$(nproc)"
((jobs > 4)) && jobs=4
deps="$build/deps"
prefix="$deps/prefix"

# Debian's packages, the missing ones only.
packages=(cmake make dpkg-dev emscripten nlohmann-json3-dev libsimpleini-dev libcli11-dev python3)
((browser)) && packages+=(chromium chromium-driver python3-selenium)
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "web.sh: needs root or sudo for: $*" >&2
    exit 1
  fi
}
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "== web: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# SDL for the web, built once. emscripten's own ports would download SDL; these are Debian's
# sources of the same versions the desktop build links.
if [[ ! -f "$prefix/.complete" ]]; then
  echo "== web: building SDL2, SDL2_mixer and SDL2_image for WebAssembly (once, into $deps)"
  rm -rf "$deps"
  mkdir -p "$deps/src"
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # Debian's source packages need a deb-src entry; bookworm's main is where they live.
    as_root tee /etc/apt/sources.list.d/callfloor-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    as_root apt-get update -qq
  fi
  (cd "$deps/src" && apt-get source -qq libsdl2 libsdl2-mixer libsdl2-image >/dev/null 2>&1 ||
    (cd "$deps/src" && apt-get source libsdl2 libsdl2-mixer libsdl2-image))
  src_of() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }
  common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")
  emcmake cmake -S "$(src_of libsdl2)" -B "$deps/build-sdl2" "${common[@]}" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$deps/sdl2.log"
  cmake --build "$deps/build-sdl2" -j"$jobs" >>"$deps/sdl2.log"
  cmake --install "$deps/build-sdl2" >>"$deps/sdl2.log"
  # Every codec off: the game makes its own sounds and hands the mixer raw samples.
  emcmake cmake -S "$(src_of libsdl2-mixer)" -B "$deps/build-mixer" "${common[@]}" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=OFF >"$deps/mixer.log"
  cmake --build "$deps/build-mixer" -j"$jobs" >>"$deps/mixer.log"
  cmake --install "$deps/build-mixer" >>"$deps/mixer.log"
  # PNG writing only (its own deflate): the game's screenshots and charts, as on the desktop.
  emcmake cmake -S "$(src_of libsdl2-image)" -B "$deps/build-image" "${common[@]}" \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF >"$deps/image.log"
  cmake --build "$deps/build-image" -j"$jobs" >>"$deps/image.log"
  cmake --install "$deps/build-image" >>"$deps/image.log"
  # The header-only libraries come from Debian's own packages; the web compiler sees only the
  # folders named here, never the rest of /usr/include.
  mkdir -p "$deps/include"
  ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
  ln -sfn /usr/include/CLI "$deps/include/CLI"
  ln -sfn /usr/include/SimpleIni.h "$deps/include/SimpleIni.h"
  rm -rf "$deps/src" "$deps/build-sdl2" "$deps/build-mixer" "$deps/build-image"
  touch "$prefix/.complete"
fi

# emscripten runs its JavaScript tools with node, which finds Debian's node modules (acorn) there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
echo "== web: building the game ($build)"
# Warnings are errors where CALLFLOOR_WERROR=ON asks (./test.sh), not in a player's ./run.sh --web.
emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALLFLOOR_WEB_DEPS="$deps" \
  -DCALLFLOOR_WERROR="${CALLFLOOR_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$jobs"
