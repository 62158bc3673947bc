#!/usr/bin/env bash
# The kill probe at full length: tests/reliability/KilledMidWriteTest.cpp with RUNS kills (default 200) of
# each writer, the key writer and the playing game, instead of the 20 that ./test and CI run; built with the
# sanitizers as ./test builds it. The whole output goes to build/kill-mid-write.log; the figures are printed.
#   scripts/reliability/kill-mid-write.sh [RUNS [FIRST SEED]]
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export PIXELCLOUD_KILL_RUNS="${1:-200}"
export PIXELCLOUD_KILL_SEED="${2:-1}"
log="$PIXEL_CLOUD_ROOT/build/kill-mid-write.log"
mkdir -p "$PIXEL_CLOUD_ROOT/build"
status=0
"$PIXEL_CLOUD_ROOT/test" -R KilledMidWrite -V >"$log" 2>&1 || status=$?
grep -E "KilledMidWrite (keys|play):|tests passed|Failure" "$log" | sed 's/^[0-9]*: //' || true
exit "$status"
