#!/usr/bin/env bash
# Builds engine/, game/ and the web game with Emscripten (build-web/). The page and everything it
# loads end up in build-web/web/, ready to serve as they are (scripts/serve-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE  # Debian's emscripten only works with its own frozen cache
JOBS=$(nproc 2>/dev/null || echo 2)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web -j "$JOBS"
