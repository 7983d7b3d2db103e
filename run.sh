#!/usr/bin/env bash
# Installs what is missing, builds Callfloor (Release) and starts it. Arguments go to the game:
#   ./run.sh --scale 3
#   ./run.sh --headless --frames 600 --screenshot shot.png
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target callfloor -j"$(nproc)"
exec "$here/build/callfloor" "$@"
