#!/usr/bin/env bash
# Installs what is missing, builds natively and for the web, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
./scripts/build-web.sh
JOBS=$(nproc 2>/dev/null || echo 2)
# A test binary that finds no test fails the run.
ctest --test-dir build --output-on-failure --no-tests=error -j "$JOBS"
# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
./scripts/test-sanitizers.sh
# A bounded fuzz run of the parsers of scripts, settings, remote config and save values (24 s).
./scripts/test-fuzz.sh
# The web build in headless Chromium with touch, in a portrait phone viewport.
./scripts/test-web.sh
