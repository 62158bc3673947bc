#!/usr/bin/env bash
# The finger's full set (tests/scenarios/finger/FingerTest.cpp): TRIALS seeded trials (default 100) of every
# picture it plays, on the optimised build in build/release, first on the shipped settings and then, to
# compare, on the sensitivity and solve threshold given (default 120 and 0.5, the values before the solve
# window was widened). Prints each picture's success rate and times.
#   scripts/finger.sh [TRIALS [SENSITIVITY THRESHOLD]]
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"
trials="${1:-100}"
pixel_cloud_install_packages
mkdir -p "$PIXEL_CLOUD_ROOT/build"
pixel_cloud_configure "$PIXEL_CLOUD_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$PIXEL_CLOUD_ROOT/build/release" --target finger_tests >"$PIXEL_CLOUD_ROOT/build/finger-build.log"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy PIXELCLOUD_FINGER_TRIALS="$trials"
play() {
    "$PIXEL_CLOUD_ROOT/build/release/tests/finger_tests" 2>&1 | grep -E "^sensitivity|solved within" | uniq || true
}
echo "Shipped settings:"
play
echo "For comparison:"
PIXELCLOUD_FINGER_SENSITIVITY="${2:-120}" PIXELCLOUD_FINGER_THRESHOLD="${3:-0.5}" play
