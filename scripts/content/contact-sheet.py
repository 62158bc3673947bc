#!/usr/bin/env python3
"""Writes a contact sheet of the gallery: every picture as it shows solved, at its size in a level.

    scripts/content/contact-sheet.py [--out FOLDER] [--scale S] [--per-page N]

Reads content/databases/gallery.json, content/gallery.json and content/texts.json, and writes
FOLDER/page-1.png, page-2.png, ... (docs/contact-sheet by default). Each tile is the picture's sprite on
the level's sky, scaled as a level shows it on a 540 x 960 screen: the camera's half height is the
picture's longer side plus 5 squares (CreatePicture), so a square is 480 / (side + 5) pixels; --scale
shrinks every tile by the same factor to keep the pages small. Under each tile: its index in the gallery
database, its English and Russian titles, its section and the ads that open it.

Installs ImageMagick when it is missing. Run from anywhere; commit the pages it writes.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
# The level's sky (game::Theme::Sky) and the sheet's paper around the tiles.
SKY = "#bde3fa"
PAPER = "#f4f1ea"
SCREEN_HALF_HEIGHT = 480
CAMERA_MARGIN = 5
COLUMNS = 5
FONT = "DejaVu-Sans"


def ensure_imagemagick():
    if shutil.which("montage") and shutil.which("convert"):
        return
    root = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(root + ["apt-get", "update"], check=True, env=env)
    subprocess.run(root + ["apt-get", "install", "-y", "--no-install-recommends", "imagemagick"], check=True, env=env)


def load(relative):
    path = os.path.join(CONTENT, relative)
    try:
        with open(path, encoding="utf-8") as source:
            return json.load(source)
    except (OSError, ValueError) as fault:
        sys.exit(f"contact-sheet.py: {os.path.relpath(path, ROOT)}: {fault}")


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"contact-sheet.py: {os.path.relpath(path, ROOT)}: not a PNG")
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def pictures():
    """(index, sprite path, English title, Russian title, section title, ads) for every gallery picture."""
    records = load("databases/gallery.json")["pictures"]
    texts = {entry["key"]: entry for entry in load("texts.json")["texts"]}
    sections = []
    for section in load("gallery.json")["sections"]:
        sections += [texts[section["title"]]["engText"]] * section["pictures"]
    if len(sections) != len(records):
        sys.exit(f"contact-sheet.py: the sections show {len(sections)} pictures, the database holds {len(records)}")
    result = []
    for index, record in enumerate(records):
        sprite = os.path.normpath(os.path.join(CONTENT, "databases", record["sprite"]))
        name = os.path.splitext(os.path.basename(sprite))[0]
        title = texts["PICTURE_" + name.upper()]
        result.append((index, sprite, title["engText"], title["rusText"], sections[index],
                       record.get("countAdsForOpen", 0)))
    return result


def tile(sprite, scale, folder, index):
    """The sprite on the sky at its size in a level, in a square as wide as the largest picture's."""
    width, height = png_size(sprite)
    side = max(width, height)
    square = SCREEN_HALF_HEIGHT / (side + CAMERA_MARGIN) * scale
    box = round(SCREEN_HALF_HEIGHT * 64 / (64 + CAMERA_MARGIN) * scale)
    out = os.path.join(folder, f"{index:03d}.png")
    subprocess.run(["convert", sprite, "-background", SKY, "-flatten", "-filter", "point", "-resize",
                    f"{round(width * square)}x{round(height * square)}!", "-gravity", "center", "-extent",
                    f"{box}x{box}", out], check=True)
    return out


def main():
    parser = argparse.ArgumentParser(description="Writes a contact sheet of the gallery's pictures.")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "contact-sheet"))
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--per-page", type=int, default=25)
    options = parser.parse_args()
    ensure_imagemagick()
    os.makedirs(options.out, exist_ok=True)
    for old in os.listdir(options.out):
        if old.startswith("page-") and old.endswith(".png"):
            os.remove(os.path.join(options.out, old))
    everything = pictures()
    pages = (len(everything) + options.per_page - 1) // options.per_page
    with tempfile.TemporaryDirectory() as scratch:
        for page in range(pages):
            chosen = everything[page * options.per_page:(page + 1) * options.per_page]
            arguments = []
            for index, sprite, english, russian, section, ads in chosen:
                lock = f" - {ads} ad{'s' if ads > 1 else ''}" if ads else ""
                arguments += ["-label", f"{index}  {english}\n{russian}\n{section}{lock}",
                              tile(sprite, options.scale, scratch, index)]
            first, last = chosen[0][0], chosen[-1][0]
            size = "their size" if options.scale == 1 else f"{options.scale:g} of their size"
            out = os.path.join(options.out, f"page-{page + 1}.png")
            subprocess.run(["montage", *arguments, "-tile", f"{COLUMNS}x", "-geometry", "+10+8", "-font", FONT,
                            "-pointsize", str(max(10, round(22 * options.scale))), "-background", PAPER,
                            "-title", f"Gallery {first}-{last} solved, at {size} in a 540 x 960 level "
                            f"(page {page + 1} of {pages})",
                            "-colors", "256", f"PNG8:{out}"], check=True)
            print(f"wrote {os.path.relpath(out, ROOT)} ({os.path.getsize(out) // 1024} KB)")


if __name__ == "__main__":
    main()
