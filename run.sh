#!/usr/bin/env bash
# Installs what is missing, builds Callfloor (Release) and starts it. Arguments go to the game:
#   ./run.sh --scale 3
#   ./run.sh --headless --frames 600 --screenshot shot.png
#   ./run.sh --web              (the browser version, served on http://localhost:8080/)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# ./run.sh --web [PORT]: builds the browser version and serves it on http://localhost:8080/.
if [[ "${1:-}" == "--web" ]]; then
  "$here/scripts/web.sh"
  exec python3 "$here/web/serve.py" --dir "$here/build-web" --port "${2:-8080}"
fi
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target callfloor -j"$(nproc)"
exec "$here/build/callfloor" "$@"
