#!/usr/bin/env bash
# Configures and builds one variant of the tree from CMakePresets.json
# (release, sanitize, fuzz, play), in build/<preset>.
#   tools/build.sh <preset> [extra cmake configure arguments...]
# ZINDARA_JOBS caps the parallel compile jobs (default: every core).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
preset="$1"; shift
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" --parallel "${ZINDARA_JOBS:-$(nproc)}"
