#!/usr/bin/env bash
# Installs what building and playing need, builds Callfloor (Release) and starts it. Arguments go
# to the game:
#   ./run.sh --scale 3
#   ./run.sh --headless --frames 600 --screenshot shot.png
#   ./run.sh --web              (the browser version, served on http://localhost:8080/)
# The tests, benchmarks and fuzzing are left out of the build, so none of their tools are needed;
# ./test.sh turns them back on in the same build folder. Warnings stay warnings unless the folder
# was configured with CALLFLOOR_WERROR (./test.sh does), so a newer compiler cannot stop a player.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# ./run.sh --web [PORT]: builds the browser version and serves it on http://localhost:8080/.
if [[ "${1:-}" == "--web" ]]; then
  "$here/scripts/web.sh"
  exec python3 "$here/web/serve.py" --dir "$here/build-web" --port "${2:-8080}"
fi
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DCALLFLOOR_TESTS=OFF -DCALLFLOOR_BENCH=OFF \
  -DCALLFLOOR_FUZZ=OFF >/dev/null
cmake --build "$here/build" -j"$(nproc)"
exec "$here/build/callfloor" "$@"
