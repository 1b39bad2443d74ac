#!/usr/bin/env bash
# The unit tests built and run under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
# float-to-int overflow included; the first finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# vptr is left out: GCC 12's dynamic-type check misreports calls through pointers to members
# (`(stats.*get)()` in a test's table) as member access on the wrong type.
SAN="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer"
# GCC's flow analysis under ASan reports libstdc++'s own <regex> and <functional> as maybe
# uninitialised; those are not ours to fix.
WARN="-Wno-maybe-uninitialized"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVD_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" "-DCMAKE_CXX_FLAGS=$SAN $WARN" "-DCMAKE_C_FLAGS=$SAN" \
  "-DCMAKE_EXE_LINKER_FLAGS=$SAN" > /dev/null
cmake --build build-asan -j "$JOBS"
# Leak checks stay off: Mesa's software GL driver, which the render tests and screenshots load,
# leaks at its unload and is reported from an unloaded module that no suppression can name.
export ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$JOBS"
