#!/usr/bin/env bash
# Frames per second of the whole game loop and the game's peak memory. Installs what is missing, builds a
# Release into build/release, then times the loop (loop_benchmark) on SDL's off-screen driver and in an
# Xvfb window, at 540x960 and 1080x1920, with the first tutorial picture and with a full 64 x 64 picture,
# and reports the maximum resident set size of the off-screen demo. Then, on the off-screen driver with its
# GL and its software renderer, the game's frames against the bare SDL program's (interleaved, same window),
# and the peak memory of the game's loop, of the demo and of the bare program. Extra arguments (a frame
# count) go to loop_benchmark.
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"

# Only this script needs /usr/bin/time.
PIXEL_CLOUD_PACKAGES+=(time)
pixel_cloud_install_packages
mkdir -p "$PIXEL_CLOUD_ROOT/build"
release="$PIXEL_CLOUD_ROOT/build/release"
pixel_cloud_configure "$release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$release" --target loop_benchmark pixel-cloud

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The game's log goes to a file, shown only when a run fails.
run_loop() {
    local driver="$1"
    shift
    echo "== $driver $*"
    local command=("$release/bench/loop_benchmark" "$@")
    if [ "$driver" = xvfb ]; then
        command=(env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1920x2160x24" "${command[@]}")
    else
        command=(env SDL_VIDEODRIVER=offscreen "${command[@]}")
    fi
    "${command[@]}" 2>"$scratch/loop.log" || {
        cat "$scratch/loop.log" >&2
        return 1
    }
}

for driver in offscreen xvfb; do
    for size in 540x960 1080x1920; do
        run_loop "$driver" "$size" "$@"
        run_loop "$driver" "$size" "$@" --full
    done
done

echo "== peak memory of pixel-cloud --demo (offscreen)"
SDL_VIDEODRIVER=offscreen /usr/bin/time -v "$release/app/pixel-cloud" --demo --data-dir "$scratch/demo" \
    >/dev/null 2>"$scratch/time.log" || {
    cat "$scratch/time.log" >&2
    exit 1
}
grep "Maximum resident set size" "$scratch/time.log"

for renderer in opengl software; do
    for size in 540x960 1080x1920; do
        echo "== game against the bare program, offscreen $renderer $size"
        SDL_RENDER_DRIVER=$renderer run_loop offscreen "$size" 600 --versus-bare
    done
    echo "== peak memory, offscreen $renderer: bare program, game loop, demo"
    SDL_RENDER_DRIVER=$renderer run_loop offscreen 540x960 600 --bare-only
    SDL_RENDER_DRIVER=$renderer run_loop offscreen 540x960 600 --full
    SDL_RENDER_DRIVER=$renderer SDL_VIDEODRIVER=offscreen /usr/bin/time -v "$release/app/pixel-cloud" --demo \
        --data-dir "$scratch/demo-$renderer" >/dev/null 2>"$scratch/time.log" || {
        cat "$scratch/time.log" >&2
        exit 1
    }
    grep "Maximum resident set size" "$scratch/time.log"
done
