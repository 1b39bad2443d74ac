#!/usr/bin/env bash
# A bounded fuzz run (build-fuzz/): the script, settings, remote-config, save-value, replay-link and
# position-track parsers, each for FUZZ_SECONDS (default 6, 36 s in all) from the seeds in tests/fuzz/seeds, under
# AddressSanitizer and UndefinedBehaviorSanitizer. A crash, a sanitizer finding, a leak or a
# broken property fails the run; the input that did it is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
SECONDS_EACH=${FUZZ_SECONDS:-6}
cmake -S . -B build-fuzz -G Ninja -DVD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 > /dev/null
cmake --build build-fuzz -j "$JOBS"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in script settings remote-config save-value replay-link position-track; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "fuzz: $target for ${SECONDS_EACH} s"
  (cd build-fuzz && "./fuzz_${target//-/_}" -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 \
     -max_len=8192 -print_final_stats=1 "corpus/$target" "../tests/fuzz/seeds/$target" 2>"fuzz-$target.log") || {
    tail -40 "build-fuzz/fuzz-$target.log"
    echo "fuzz: $target found a fault (build-fuzz/fuzz-$target.log)"
    exit 1
  }
  grep -E "^stat::number_of_executed_units" "build-fuzz/fuzz-$target.log" | sed "s/^/fuzz: $target /"
done
