#!/usr/bin/env bash
# Sets up a fresh machine, builds the game in build/play (a folder of its own,
# apart from the test command's) and runs it. Arguments go to the program (try
# --help).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
tools/setup.sh
tools/build.sh play
exec build/play/app/zindara "$@"
