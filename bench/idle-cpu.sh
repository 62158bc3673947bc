#!/usr/bin/env bash
# The game's own CPU while a screen sits still, in an Xvfb window: the gallery, the splash (its consent
# card on a first start, and its logo on a later start), a solved picture's win screen and a level nobody
# touches. Each screen is reached with a seeded store, left to settle, then the process's own CPU time
# (user + system of all its threads, from /proc/PID/stat; the X server's is not counted) is read over the
# measured seconds. Installs what is missing and builds a Release into build/release, unless binaries are
# given:
#   bench/idle-cpu.sh [--seconds N] [--runs N] [BINARY ...]
# With several binaries, each screen runs them in turn, run after run.
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"

seconds=10
runs=3
binaries=()
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) binaries+=("$1"); shift ;;
    esac
done

PIXEL_CLOUD_PACKAGES+=(xvfb sqlite3 xdotool)
pixel_cloud_install_packages
if [ ${#binaries[@]} -eq 0 ]; then
    release="$PIXEL_CLOUD_ROOT/build/release"
    mkdir -p "$PIXEL_CLOUD_ROOT/build"
    pixel_cloud_configure "$release" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$release" --target pixel-cloud
    binaries=("$release/app/pixel-cloud")
fi

scratch="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
export DISPLAY="$display"
export SDL_AUDIODRIVER=dummy

# A data folder whose store holds the given key=value pairs (an empty list is a first start).
seed_store() {
    local folder="$1"
    shift
    mkdir -p "$folder"
    sqlite3 "$folder/store.sqlite" \
        "PRAGMA user_version = 1; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;"
    local pair
    for pair in "$@"; do
        sqlite3 "$folder/store.sqlite" "INSERT INTO entries VALUES ('${pair%%=*}', ${pair#*=});"
    done
}

# user + system clock ticks of a process, all its threads.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# measure BINARY SETTLE MEASURED TAP [game arguments...]: the share of one core, in percent. TAP (x,y in
# the window, or empty) is clicked once the screen has settled, and the screen it opens settles 3 s more.
measure() {
    local binary="$1" settle="$2" measured="$3" tap="$4"
    shift 4
    "$binary" "$@" >"$scratch/log" 2>&1 &
    local game=$!
    sleep "$settle"
    if [ -n "$tap" ]; then
        local window
        window="$(xdotool search --pid "$game" | tail -1)"
        xdotool mousemove --window "$window" "${tap%,*}" "${tap#*,}" click 1
        sleep 3
    fi
    local before after
    before="$(cpu_ticks "$game")"
    sleep "$measured"
    after="$(cpu_ticks "$game")"
    kill -TERM "$game"
    wait "$game" 2>/dev/null || true
    awk -v ticks="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$measured" \
        'BEGIN { printf "%.1f", 100 * ticks / hz / s }'
}

agreed=(isPolicyAgree=1 pc_StartPrivacyPolicy=1)
# name|settle seconds|measured seconds|tap|store keys|game arguments. The win screen is the solved first
# picture's, opened from its cell in the gallery.
screens=(
    "gallery|6|$seconds||${agreed[*]}|"
    "splash, consent card (first start)|3|$seconds|||"
    "splash, logo (later start; it shows for the 3 s of loadDelay)|1|1.8||${agreed[*]}|"
    "win screen of a solved picture|6|$seconds|96,830|${agreed[*]} pc_Picture0Complete=1|"
    "level nobody touches|6|$seconds||${agreed[*]}|--picture gallery:3"
)

echo "CPU of one core, percent, over the measured seconds of each screen (window 540x960 on Xvfb)"
for screen in "${screens[@]}"; do
    IFS='|' read -r name settle measured tap keys arguments <<<"$screen"
    line="$name:"
    for binary in "${binaries[@]}"; do
        figures=()
        for ((run = 1; run <= runs; ++run)); do
            folder="$scratch/data-$RANDOM$RANDOM"
            # shellcheck disable=SC2086
            seed_store "$folder" $keys
            # shellcheck disable=SC2086
            figures+=("$(measure "$binary" "$settle" "$measured" "$tap" --data-dir "$folder" $arguments)")
        done
        line+="  [$(basename "${binary%/build/*}")] ${figures[*]}"
    done
    echo "$line"
done
