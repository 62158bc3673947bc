#!/usr/bin/env python3
"""Writes the text sources of the gallery's drawn-in-code pictures into content/pictures/gallery/.

    scripts/content/draw-gallery.py [NAME...]   every picture, or the named ones

Each picture is a function below, in gallery order, section by section. The .txt it writes is the source
the build reads: after changing a picture run this script, then ./author draw on the .txt and
./author generate content/databases/gallery.json, and commit all three.
"""

import os
import sys

# The section modules are imported from this folder; leave no compiled copies in the repository.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gallery_farm  # noqa: E402
import gallery_garden  # noqa: E402
import gallery_ocean  # noqa: E402
import gallery_home  # noqa: E402
import gallery_sky  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "pictures", "gallery")
SECTIONS = [gallery_farm, gallery_garden, gallery_ocean, gallery_home, gallery_sky]


def main(names):
    drawers = [drawer for section in SECTIONS for drawer in section.PICTURES]
    known = {drawer.__name__ for drawer in drawers}
    unknown = [name for name in names if name not in known]
    if unknown:
        sys.exit(f"draw-gallery.py: no picture named {', '.join(unknown)}")
    for drawer in drawers:
        if names and drawer.__name__ not in names:
            continue
        picture = drawer()
        path = os.path.join(OUT, picture.name + ".txt")
        with open(path, "w", encoding="utf-8") as out:
            out.write(picture.text())
        print(f"wrote {os.path.relpath(path, ROOT)} ({picture.width} x {picture.height})")


if __name__ == "__main__":
    main(sys.argv[1:])
