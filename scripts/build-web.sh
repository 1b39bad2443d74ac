#!/usr/bin/env bash
# Builds engine/, game/ and the web game with Emscripten (build-web/). The page and everything it
# loads end up in build-web/web/, ready to serve as they are (scripts/serve-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE  # Debian's emscripten only works with its own frozen cache
JOBS=$(nproc 2>/dev/null || echo 2)
# The page's icons are drawn by a native build tool of the game's own.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target vd_web_icons > /dev/null
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DVD_WEB_ICON_TOOL=$PWD/build/vd_web_icons" > /dev/null
cmake --build build-web -j "$JOBS"
