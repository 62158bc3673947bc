#!/usr/bin/env bash
# Writes logo.ogg beside this script, the sound of the logo landing: three plucked notes rising into a
# chord, under a second, 22050 Hz mono Ogg Vorbis. Made with sox and its Ogg Vorbis writer, installed first
# when missing; repeatable, so running it again writes the same file.
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"
PIXEL_CLOUD_PACKAGES=(sox libsox-fmt-base)
pixel_cloud_install_packages

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# note NAME PITCH START: a plucked note of 0.6 s that starts START seconds in.
note() {
    sox -R -n -r 22050 -b 16 -c 1 "$work/$1.wav" synth 0.6 pluck "$2" fade 0 0.6 0.5 delay "$3"
}
note low C6 0
note middle E6 0.07
note high G6 0.14
sox -R -m "$work/low.wav" "$work/middle.wav" "$work/high.wav" "$work/logo.wav" norm -4 fade 0 0.74 0.3
sox -R -D "$work/logo.wav" -C 3 "$PIXEL_CLOUD_ROOT/content/splash/logo.ogg"
