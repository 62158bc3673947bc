#!/usr/bin/env bash
# The browser test: builds the page (build.sh), installs the test's pinned npm packages into web/node_modules
# and runs web/test/ with Node's test runner against headless Chromium. Extra arguments go to node --test.
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

"$PIXEL_CLOUD_ROOT/scripts/web/build.sh"
cd "$PIXEL_CLOUD_ROOT/web"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
node --test "$@" test/
