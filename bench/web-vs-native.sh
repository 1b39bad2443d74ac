#!/usr/bin/env bash
# The run benchmark natively and as WebAssembly under Node in one go (alternating, three times
# each), the ratio of their medians, and what the page loads to start, gzipped, against its
# 350 KiB budget.
#   bench/web-vs-native.sh [WEB_BUILD_DIR] [FRAMES]    (default build-web, 3000)
set -euo pipefail
cd "$(dirname "$0")/.."
WEB=${1:-build-web}
FRAMES=${2:-3000}
[ -x build/bench/vd_run_frames ] || ./scripts/build.sh
[ -f "$WEB/bench/vd-run-frames.js" ] || ./scripts/build-web.sh

us() { sed -nE 's/^run frame: ([0-9.]+) us.*/\1/p'; }
native=() wasm=()
for _ in 1 2 3; do
  native+=("$(build/bench/vd_run_frames "$FRAMES" | us)")
  wasm+=("$(node --no-experimental-fetch "$WEB/bench/vd-run-frames.js" "$FRAMES" | us)")
done
median() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
n=$(median "${native[@]}") w=$(median "${wasm[@]}")
echo "run frame, game alone: native ${n} us, wasm ${w} us (medians of ${native[*]} / ${wasm[*]})"
awk -v n="$n" -v w="$w" 'BEGIN { printf "wasm/native: %.2fx\n", w / n }'

# What the page loads to start, against its budget (the same check as the test command).
./scripts/check-web-size.sh "$WEB/web"
