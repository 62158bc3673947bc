#!/usr/bin/env bash
# The page's copy of the content, which it downloads: content/ without the authoring sources (*.txt, *.sh),
# its PNGs recompressed (optipng picks each one's filters and colour type, advpng deflates it again harder)
# and its JSON files written without spaces, all losslessly (the same pixels, the same values).
#   stage-content.sh CONTENT_FOLDER STAGED_FOLDER
set -euo pipefail
content="$1"
staged="$2"
rm -rf "$staged"
mkdir -p "$staged"
cp -a "$content/." "$staged/"
find "$staged" -type f \( -name '*.txt' -o -name '*.sh' \) -delete
find "$staged" -name '*.png' -print0 | xargs -0 -r -P "$(nproc)" -n 16 optipng -quiet -o5 -strip all
find "$staged" -name '*.png' -print0 | xargs -0 -r -P "$(nproc)" -n 16 advpng -z -4 -q
find "$staged" -name '*.json' -print0 | xargs -0 -r python3 -c '
import json, sys
for name in sys.argv[1:]:
    with open(name, encoding="utf-8") as file:
        value = json.load(file)
    with open(name, "w", encoding="utf-8") as file:
        json.dump(value, file, separators=(",", ":"), ensure_ascii=False)
'
