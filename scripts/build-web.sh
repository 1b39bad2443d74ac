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
# The closure compiler shrinks the page's JavaScript; the version the lock file pins, reinstalled
# when another one is there. Without a working one (no network, or a machine it has no build for)
# the page is built with the longer JavaScript and says so.
closure=""
tools=scripts/web-tools
want=$(node -p "require('./$tools/package-lock.json').packages['node_modules/google-closure-compiler'].version")
have=$(node -p "try { require('./$tools/node_modules/google-closure-compiler/package.json').version } catch { '' }")
if [ "$want" != "$have" ]; then
  (cd "$tools" && npm ci --no-audit --no-fund --loglevel=error) || true
fi
if "$tools/node_modules/.bin/google-closure-compiler" --version > /dev/null 2>&1; then
  closure="$PWD/$tools/node_modules/.bin/google-closure-compiler"
else
  echo "build-web: no working closure compiler in $tools; the page's JavaScript is not minified" >&2
fi
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DVD_WEB_ICON_TOOL=$PWD/build/vd_web_icons" "-DVD_WEB_CLOSURE_COMPILER=$closure" > /dev/null
cmake --build build-web -j "$JOBS"
