#!/usr/bin/env bash
# Sets up a fresh machine, then builds and runs the whole test suite twice:
# a normal build, and one with address and undefined-behaviour sanitizers,
# with a short fuzzing run of the record loader in between.
# The last line printed is CTest's summary of the sanitizer run.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

tools/setup.sh

jobs="$(nproc)"

echo "== normal build =="
tools/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZINDARA_WERROR=ON
ctest --test-dir build/release --output-on-failure --parallel "$jobs"

echo "== fuzzing the record loader (short run) =="
tools/fuzz.sh 15 2>&1 | grep -E '^(==|#[0-9]+ +DONE|Done|INFO: -max_total_time)' || true
test "${PIPESTATUS[0]}" -eq 0

echo "== sanitizer build (address, undefined) =="
tools/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DZINDARA_WERROR=ON -DZINDARA_SANITIZE=ON \
  -DZINDARA_BENCHMARKS=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs"
