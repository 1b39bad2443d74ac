#!/usr/bin/env bash
# Compiles engine/ and game/ with Emscripten (build-web/), so the web toolchain never breaks unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE  # Debian's emscripten only works with its own frozen cache
JOBS=$(nproc 2>/dev/null || echo 2)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-web -j "$JOBS"
