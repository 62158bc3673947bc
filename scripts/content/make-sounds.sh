#!/usr/bin/env bash
# Makes the game's sounds with sox, the same bytes on every run:
#   content/audio/music.ogg   a 24 s loop: plucked arpeggios over a soft bass and pad, C G Am F twice at 80 beats
#                             a minute, every note ending inside its bar so that the end meets the start
#   content/audio/click.ogg   a short soft tick for buttons
# Installs sox (with its OGG Vorbis writer) when it is missing. Run from anywhere; commit what it writes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="$ROOT/content/audio"

if ! command -v sox >/dev/null 2>&1 || ! sox -h | grep -qw vorbis; then
    packages=(sox libsox-fmt-base)
    install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${packages[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update && "${install[@]}"
    else
        sudo apt-get update && sudo "${install[@]}"
    fi
fi

RATE=22050
BEAT=0.75
EIGHTH=0.375
BAR=3
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Repeatable random numbers (the pluck, the OGG stream number) and no dither: the same bytes on every run.
SOX=(sox -R -D -V1)

# note FILE SECONDS VOICE SEMITONES_FROM_A4 VOLUME
note() {
    "${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$1" synth "$2" "$3" "%$4" fade 0.005 "$2" "$(echo "$2 * 0.6" | bc -l)" vol "$5"
}

# Each chord: its arpeggio of eight notes, its bass note and the two pad notes, as semitones from A4.
chords=(
    "-9 -5 -2 3 7 3 -2 -5|-21|-5 -2"     # C
    "-10 -7 -2 2 5 2 -2 -7|-26|-7 -2"    # G
    "-12 -9 -5 0 3 0 -5 -9|-24|-9 -5"    # Am
    "-16 -12 -9 -4 0 -4 -9 -12|-28|-12 -9" # F
)
arp=() bass=() pad=()
index=0
for round in 1 2; do
    for chord in "${chords[@]}"; do
        IFS='|' read -r arpeggio root padNotes <<<"$chord"
        for semitones in $arpeggio; do
            file="$WORK/arp-$index.wav"
            note "$file" "$EIGHTH" pluck "$semitones" 0.35
            arp+=("$file")
            index=$((index + 1))
        done
        file="$WORK/bass-$index.wav"
        note "$file" "$BAR" triangle "$root" 0.3
        bass+=("$file")
        voices=()
        for semitones in $padNotes; do
            voice="$WORK/pad-$index-$semitones.wav"
            "${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$voice" synth "$BAR" sine "%$semitones" \
                fade 0.8 "$BAR" 0.8 vol 0.08
            voices+=("$voice")
        done
        "${SOX[@]}" -m "${voices[@]}" "$WORK/pad-$index.wav"
        pad+=("$WORK/pad-$index.wav")
    done
done
"${SOX[@]}" "${arp[@]}" "$WORK/arp.wav"
"${SOX[@]}" "${bass[@]}" "$WORK/bass.wav"
"${SOX[@]}" "${pad[@]}" "$WORK/pad.wav"
"${SOX[@]}" -m "$WORK/arp.wav" "$WORK/bass.wav" "$WORK/pad.wav" "$WORK/mix.wav" \
    highpass 30 lowpass 4000 reverb 30 50 60 gain -n -3
"${SOX[@]}" "$WORK/mix.wav" -C 3 "$OUT/music.ogg"
echo "wrote $OUT/music.ogg"

"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$WORK/tick.wav" synth 0.04 sine 1400 fade 0.002 0.04 0.035 vol 0.5
"${SOX[@]}" -n -r "$RATE" -c 1 -b 16 "$WORK/body.wav" synth 0.04 sine 700 fade 0.002 0.04 0.03 vol 0.3
"${SOX[@]}" -m "$WORK/tick.wav" "$WORK/body.wav" -C 3 "$OUT/click.ogg"
echo "wrote $OUT/click.ogg"
