#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: in a window where there is a display,
# otherwise headless with the log on the console. Extra arguments go to the game (for example
# --headless --seconds 20, or --screenshot /tmp/shot.png --seconds 3).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] && [[ " $* " != *" --screenshot"* ]]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): running headless" >&2
  exec ./build/vantrel-dash --headless "$@"
fi
exec ./build/vantrel-dash "$@"
