#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and runs it. Arguments go to the
# program (try --help).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
tools/setup.sh
tools/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZINDARA_BENCHMARKS=OFF
exec build/release/app/zindara "$@"
