#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang++ (address and
# undefined-behaviour sanitizers on) in build/fuzz (the "fuzz" preset), then
# runs each one for a bounded time, starting from its seed corpus in
# fuzz/corpus/<target>/.
#   tools/fuzz.sh [seconds per target, default 20]
# New inputs go to build/fuzz/corpus/<target>/ (the checked-in seeds are not
# changed); a crashing input is saved as build/fuzz/artifacts/<target>/crash-*
# and the script fails. ZINDARA_JOBS caps the parallel compile jobs.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
seconds="${1:-20}"

cmake --preset fuzz >/dev/null

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for source in fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  cmake --build --preset fuzz --target "fuzz_${name}" --parallel "${ZINDARA_JOBS:-$(nproc)}"
  corpus="build/fuzz/corpus/${name}"
  artifacts="build/fuzz/artifacts/${name}"
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -max_len=8192
           -artifact_prefix="${artifacts}/" -print_final_stats=1)
  if [ -f "fuzz/${name}.dict" ]; then
    options+=(-dict="fuzz/${name}.dict")
  fi
  echo "== fuzzing ${name} for ${seconds}s =="
  "build/fuzz/fuzz/fuzz_${name}" "${options[@]}" "$corpus" "fuzz/corpus/${name}"
done
