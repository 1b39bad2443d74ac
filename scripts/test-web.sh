#!/usr/bin/env bash
# Builds the web game and drives it in headless Chromium with touch (tests/web). Screenshots go to
# $VD_SHOT_DIR (default the system temp folder).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build-web.sh
cd tests/web
if [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --silent
fi
exec node --test
