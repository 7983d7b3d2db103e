#!/usr/bin/env bash
# Installs the Debian packages Callfloor needs, skipping those already present: what building and
# playing need, and with --develop what the tests, benchmarks, fuzzing, formatting and packaging
# need too.
# Usage: scripts/deps.sh [--develop] [extra packages...]
set -euo pipefail

# A compiler, CMake, SDL2 with its mixer and image libraries, and the header-only libraries.
packages=(
  build-essential cmake
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
  libsimpleini-dev nlohmann-json3-dev libcli11-dev
)
if [ "${1:-}" = "--develop" ]; then
  shift
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format clang-14 libclang-rt-14-dev python3
    # to check the desktop entry, the metainfo and the manual page, and to make the Debian package
    # (dpkg-shlibdeps finds its dependencies, with file), open it and judge it as Debian does
    desktop-file-utils appstream man-db dpkg-dev file lintian
    # a display of its own for the package check's window, and xprop to read the window's class
    xvfb x11-utils
  )
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "These Debian packages are missing and there is no root or sudo to install them:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
