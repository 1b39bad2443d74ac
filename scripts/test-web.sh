#!/usr/bin/env bash
# Builds the web game and drives it in headless Chromium with touch (tests/web). Screenshots go to
# $VD_SHOT_DIR (default the system temp folder).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build-web.sh
./scripts/check-web-size.sh
# The replay tests compare the native command line with the WebAssembly one under Node.
cmake --build build --target vantrel-dash > /dev/null
NODE_PATH=/usr/share/nodejs cmake --build build-web --target vantrel-dash-node > /dev/null
cd tests/web
# The version the lock file pins (one whose engines accept Debian 12's Node 18), reinstalled when
# another one is there.
want=$(node -p 'require("./package-lock.json").packages["node_modules/playwright-core"].version')
have=$(node -p 'try { require("./node_modules/playwright-core/package.json").version } catch { "" }')
if [ "$want" != "$have" ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi

# The browser test files, run by name: one missing, failing or running no test fails the run.
# Add yours on a line of its own.
WEB_TEST_FILES=(
  web.test.mjs
  gameover.test.mjs
  offline.test.mjs
  look.test.mjs
  missions.test.mjs
  store.test.mjs
  replay.test.mjs
  wasm-replay.test.mjs
  consent.test.mjs
  startup.test.mjs
  play.test.mjs
  runend.test.mjs
  controls.test.mjs
  share.test.mjs
  ghost.test.mjs
  settings.test.mjs
  saves.test.mjs
  sound.test.mjs
  bestruns.test.mjs
)

failed=0
# A test file on disk but not in the list would never run: say so and fail.
for path in *.test.mjs; do
  listed=0
  for file in "${WEB_TEST_FILES[@]}"; do [ "$file" = "$path" ] && listed=1; done
  if [ "$listed" -eq 0 ]; then
    echo "test-web: $path is not in WEB_TEST_FILES" >&2
    failed=1
  fi
done
for file in "${WEB_TEST_FILES[@]}"; do
  if [ ! -f "$file" ]; then
    echo "test-web: $file is missing" >&2
    failed=1
    continue
  fi
  echo "== $file"
  report=$(mktemp)
  # Each file in a process of its own, its TAP summary read for the count of tests that ran.
  if ! node --test-reporter=tap "$file" | tee "$report"; then
    echo "test-web: $file failed" >&2
    failed=1
  fi
  ran=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$report" | tail -1)
  skipped=$(sed -n 's/^# skipped \([0-9]*\)$/\1/p' "$report" | tail -1)
  rm -f "$report"
  if [ "${ran:-0}" -eq 0 ]; then
    echo "test-web: $file ran no test" >&2
    failed=1
  elif [ "${skipped:-0}" -ne 0 ]; then
    echo "test-web: $file skipped $skipped test(s); a green run means every test ran" >&2
    failed=1
  fi
done
exit "$failed"
