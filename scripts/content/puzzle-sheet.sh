#!/usr/bin/env bash
# Contact sheets of the puzzle sets, to look at every set and every part the way a player meets them:
#   docs/contact-sheet/puzzles-NAME.png   one page a set: its whole picture, and each part as the level
#                                         shows it the moment it is solved (./author preview's front view),
#                                         laid out as the set's screen lays them, with its title and number
# Reads content/gallery.json's puzzle sets and the English titles of content/texts.json. Installs jq and
# ImageMagick when they are missing. Run from anywhere; commit the pages it writes.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/setup.sh"
pixel_cloud_install_packages jq imagemagick fonts-dejavu-core

CONTENT="$ROOT/content"
OUT="$ROOT/docs/contact-sheet"
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
# The side of a part's front view and the longer side of a set's whole picture, in pixels of the page.
PART_SIDE=200
WHOLE_SIDE=320
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

english_title() {
    jq -r --arg key "$1" '.texts[] | select(.key == $key) | .engText' "$CONTENT/texts.json"
}

# part_view SPRITE LABEL FILE: the part's front view as the level shows it once solved, labelled.
part_view() {
    "$ROOT/author" preview "$1" --out "$WORK/preview.png" >/dev/null
    # The preview is the front view on the left and the turned cloud on the right: keep the front.
    local height
    height="$(identify -format '%h' "$WORK/preview.png")"
    convert "$WORK/preview.png" -crop "${height}x${height}+0+0" +repage -filter point \
        -resize "${PART_SIDE}x${PART_SIDE}" \
        -gravity south -background white -font "$FONT" -pointsize 16 -splice 0x26 \
        -annotate +0+4 "$2" "$3"
}

sets="$(jq -c '.puzzleSets[]' "$CONTENT/gallery.json")"
database="$CONTENT/databases/puzzle.json"
while IFS= read -r set; do
    key="$(jq -r '.title' <<<"$set")"
    picture="$CONTENT/$(jq -r '.picture' <<<"$set")"
    columns="$(jq -r '.columns' <<<"$set")"
    mapfile -t parts < <(jq -r '.parts[]' <<<"$set")
    title="$(english_title "$key")"
    name="$(basename "$picture" .png)"

    views=()
    for position in "${!parts[@]}"; do
        sprite="$(jq -r --argjson index "${parts[$position]}" '.pictures[$index].sprite' "$database")"
        view="$WORK/part-$position.png"
        part_view "$CONTENT/databases/$sprite" "$((position + 1))/${#parts[@]}, puzzle:${parts[$position]}" \
            "$view"
        views+=("$view")
    done
    montage "${views[@]}" -tile "${columns}x" -geometry +6+6 -background white "$WORK/parts.png"
    convert "$picture" -filter point -resize "${WHOLE_SIDE}x${WHOLE_SIDE}" "$WORK/whole.png"
    convert "$WORK/whole.png" "$WORK/parts.png" -background white -gravity north +append \
        -gravity northwest -splice 0x44 -font "$FONT" -pointsize 24 \
        -annotate +10+8 "$title ($key, $(identify -format '%w x %h' "$picture"), ${#parts[@]} parts)" \
        -bordercolor white -border 10 -strip -define png:compression-level=9 "$OUT/puzzles-$name.png"
    echo "wrote docs/contact-sheet/puzzles-$name.png"
done <<<"$sets"
