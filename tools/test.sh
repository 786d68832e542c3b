#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting of every tracked source, then
# builds and runs the whole test suite twice: the release build (with the
# benchmarks, and a run of the installed program), and one with address and
# undefined-behaviour sanitizers, with a short fuzzing run of the record
# loader in between. Each build has its own folder under build/ (see
# CMakePresets.json).
# The last line printed is CTest's summary of the sanitizer run.
# ZINDARA_JOBS caps the parallel compile and test jobs (default: every core).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

tools/setup.sh

export ZINDARA_JOBS="${ZINDARA_JOBS:-$(nproc)}"

echo "== formatting (clang-format-14, .clang-format) =="
git ls-files -z '*.cpp' '*.h' '*.cxx' | xargs -0 clang-format-14 --dry-run --Werror
echo "every tracked source is formatted"

echo "== release build =="
tools/build.sh release
ctest --preset release --parallel "$ZINDARA_JOBS"

echo "== fuzzing the record loader (short run) =="
# The whole output goes to a file and only its summary lines are shown; a
# failing build or fuzz run shows it all and stops here.
mkdir -p build
fuzz_log=build/fuzz-run.log
if ! tools/fuzz.sh 15 >"$fuzz_log" 2>&1; then
  cat "$fuzz_log"
  echo "the fuzzing run failed (its output is above, and in $fuzz_log)" >&2
  exit 1
fi
grep -E '^(==|#[0-9]+ +DONE|Done|INFO: -max_total_time)' "$fuzz_log" || true

echo "== sanitizer build (address, undefined) =="
tools/build.sh sanitize
ctest --preset sanitize --parallel "$ZINDARA_JOBS"
