#!/usr/bin/env bash
# Builds the web game and serves it on http://localhost:PORT/ (default 8080) until Ctrl-C.
# Query options: ?seed=N, ?quick-start, ?autopilot (e.g. http://localhost:8080/?seed=7).
set -euo pipefail
cd "$(dirname "$0")/.."
PORT="${1:-8080}"
./scripts/install-deps.sh
./scripts/build-web.sh
echo "Vantrel Dash: http://localhost:${PORT}/"
cd build-web/web
exec python3 -m http.server "$PORT" --bind 127.0.0.1
