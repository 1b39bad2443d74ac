#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to the game
# (for example --headless --seconds 20).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/vantrel-dash "$@"
