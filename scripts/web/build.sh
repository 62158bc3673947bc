#!/usr/bin/env bash
# Builds the game for the browser: installs what is missing (Emscripten, Chromium for the browser test, the
# tools the library builds use, fonttools to cut the page's font down, optipng and advancecomp to recompress
# its PNGs), builds the libraries from Debian's sources once (build-libraries.sh) and the game with emcmake
# into build/web/game. The page is build/web/game/page/index.html with its .js, .wasm and .data files, its
# manifest, icons and service worker beside it.
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"

PIXEL_CLOUD_PACKAGES+=(emscripten chromium dpkg-dev make tcl fonttools optipng advancecomp)
pixel_cloud_install_packages

WEB="$PIXEL_CLOUD_ROOT/build/web"
"$PIXEL_CLOUD_ROOT/scripts/web/build-libraries.sh" "$WEB"

export NODE_PATH=/usr/share/nodejs
if [ ! -f "$WEB/game/build.ninja" ]; then
    mkdir -p "$WEB/game"
    emcmake cmake -S "$PIXEL_CLOUD_ROOT" -B "$WEB/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_FIND_ROOT_PATH="$WEB/prefix" >"$WEB/game.configure.log" 2>&1 || {
        cat "$WEB/game.configure.log" >&2
        exit 1
    }
fi
cmake --build "$WEB/game"
