#!/usr/bin/env bash
# The monkey at full length: tests/reliability/MonkeyTest.cpp with FRAMES frames (default 100000) of random
# play from SEED (default 1), on the scripted ad service and on the simulated network's thread, instead of
# the 5000 and 1500 frames that ./test and CI run; built with the sanitizers as ./test builds it. The whole
# output goes to build/monkey.log; each run's summary, or the rule it broke, is printed. A failing run
# prints its seed and frame, and this script given that seed replays it.
#   scripts/reliability/monkey.sh [FRAMES [SEED]]
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export PIXELCLOUD_MONKEY_FRAMES="${1:-100000}"
export PIXELCLOUD_MONKEY_SEED="${2:-1}"
log="$PIXEL_CLOUD_ROOT/build/monkey.log"
mkdir -p "$PIXEL_CLOUD_ROOT/build"
status=0
"$PIXEL_CLOUD_ROOT/test" -R '^Monkey\.' -V >"$log" 2>&1 || status=$?
grep -E "^[0-9]*: (seed [0-9]+, |replay with)|tests passed|Failure" "$log" | sed 's/^[0-9]*: //' || true
exit "$status"
