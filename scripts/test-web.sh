#!/usr/bin/env bash
# Builds the web game and drives it in headless Chromium with touch (tests/web). Screenshots go to
# $VD_SHOT_DIR (default the system temp folder).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build-web.sh
cd tests/web
# The version the lock file pins (one whose engines accept Debian 12's Node 18), reinstalled when
# another one is there.
want=$(node -p 'require("./package-lock.json").packages["node_modules/playwright-core"].version')
have=$(node -p 'try { require("./node_modules/playwright-core/package.json").version } catch { "" }')
if [ "$want" != "$have" ]; then
  npm ci --no-audit --no-fund --silent
fi
exec node --test web.test.mjs gameover.test.mjs
