"""Shapes for drawing pixel-art pictures in code, written out as the text sources ./author draws.

A picture is a grid of legend characters, '.' transparent. Shapes are sets of cells (x, y), y down from
the top row; painting a shape fills its cells, optionally with a contour of one cell in an edge colour
and a shaded or lit rim inside it. Nothing here is random: the same script writes the same text.
"""

import math


def ellipse(cx, cy, rx, ry):
    """Cells whose centres lie inside the ellipse; cx, cy, rx, ry in cells (cx=4 is the line between
    cells 3 and 4)."""
    cells = set()
    for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 1):
        for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 1):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                cells.add((x, y))
    return cells


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    """Cells from (x0, y0) to (x1, y1), both included."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def polygon(points):
    """Cells whose centres lie inside the polygon of (x, y) corners, in cell units."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    cells = set()
    for y in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        for x in range(math.floor(min(xs)), math.ceil(max(xs)) + 1):
            px, py = x + 0.5, y + 0.5
            inside = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                cells.add((x, y))
    return cells


def capsule(x0, y0, x1, y1, r):
    """Cells within r of the segment between two points: a stroke with round ends."""
    cells = set()
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    for y in range(math.floor(min(y0, y1) - r) - 1, math.ceil(max(y0, y1) + r) + 1):
        for x in range(math.floor(min(x0, x1) - r) - 1, math.ceil(max(x0, x1) + r) + 1):
            px, py = x + 0.5, y + 0.5
            t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
            qx, qy = x0 + t * dx, y0 + t * dy
            if (px - qx) ** 2 + (py - qy) ** 2 <= r * r:
                cells.add((x, y))
    return cells


def line(x0, y0, x1, y1):
    """The cells of a one-cell line between two cells, ends included."""
    cells = set()
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        t = 0 if steps == 0 else i / steps
        cells.add((round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t)))
    return cells


def mirrored(cells, width):
    """The cells mirrored left to right in a picture of the given width."""
    return {(width - 1 - x, y) for x, y in cells}


def rim(cells):
    """The cells of a shape that touch, side by side, a cell outside it."""
    return {(x, y) for x, y in cells
            if any(n not in cells for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)))}


def inner(cells):
    return cells - rim(cells)


def side(cells, dx, dy, depth=2):
    """The cells of a shape within depth cells of its edge towards (dx, dy): a shaded or lit crescent."""
    return {(x, y) for x, y in cells if (x + dx * depth, y + dy * depth) not in cells}


def noise(x, y, seed=0):
    """A repeatable value in [0, 1) for a cell, for scattering texture without randomness."""
    n = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


class Picture:
    def __init__(self, name, width, height, about):
        self.name = name
        self.width = width
        self.height = height
        self.about = about
        self.grid = [['.'] * width for _ in range(height)]
        self.legend = {}

    def colour(self, char, hex_colour, note):
        if char == '.' or len(char) != 1:
            raise ValueError(f"{self.name}: legend character {char!r} is not one character other than '.'")
        self.legend[char] = (hex_colour, note)
        return char

    def colours(self, table):
        """Several legend entries at once: a string of lines 'char #rrggbb note'."""
        for entry in table.strip().splitlines():
            char, hex_colour, note = entry.split(None, 2)
            self.colour(char, hex_colour, note)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.grid[y][x]
        return '.'

    def put(self, x, y, char):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.grid[y][x] = char

    def paint(self, cells, char):
        for x, y in cells:
            self.put(x, y, char)

    def shape(self, cells, fill, edge=None, shade=None, light=None, shade_dir=(1, 1), light_dir=(-1, -1),
              depth=2):
        """Fills a shape, then its shaded and lit crescents, then its one-cell contour."""
        self.paint(cells, fill)
        if shade:
            self.paint(side(cells, shade_dir[0], shade_dir[1], depth), shade)
        if light:
            self.paint(side(cells, light_dir[0], light_dir[1], depth) - side(cells, *shade_dir, depth), light)
        if edge:
            self.paint(rim(cells), edge)

    def fill(self, char):
        self.paint(rect(0, 0, self.width - 1, self.height - 1), char)

    def stamp(self, rows, x0, y0, keep='.'):
        """Copies a small drawing given as rows of legend characters; its keep character is left alone."""
        for dy, row in enumerate(rows):
            for dx, char in enumerate(row):
                if char != keep:
                    self.put(x0 + dx, y0 + dy, char)

    def opaque(self):
        return {(x, y) for y in range(self.height) for x in range(self.width) if self.grid[y][x] != '.'}

    def outline(self, char, diagonal=False):
        """A contour of char outside the whole drawing, on the transparent cells beside it."""
        filled = self.opaque()
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        around = {(x + dx, y + dy) for x, y in filled for dx, dy in steps} - filled
        around = {(x, y) for x, y in around if 0 <= x < self.width and 0 <= y < self.height}
        self.paint(around, char)

    def bands(self, y0, y1, chars, x0=0, x1=None):
        """Fills rows y0..y1 with colours from top to bottom, each change dithered over two rows."""
        x1 = self.width - 1 if x1 is None else x1
        rows = y1 - y0 + 1
        for y in range(y0, y1 + 1):
            place = (y - y0) * len(chars) / rows
            index = min(int(place), len(chars) - 1)
            frac = place - index
            for x in range(x0, x1 + 1):
                char = chars[index]
                if index + 1 < len(chars) and frac > 0.6 and (x + y) % 2 == 0:
                    char = chars[index + 1]
                elif index > 0 and frac < 0.25 and (x + y) % 2 == 0:
                    char = chars[index - 1]
                self.put(x, y, char)

    def text(self):
        used = {c for row in self.grid for c in row} - {'.'}
        unknown = used - set(self.legend)
        if unknown:
            raise ValueError(f"{self.name}: characters without a legend entry: {sorted(unknown)}")
        lines = [f"// {self.about}", "// Written by scripts/content/draw-gallery.py: change the script, not this file.",
                 "legend"]
        for char, (hex_colour, note) in self.legend.items():
            if char in used:
                lines.append(f"{char} {hex_colour} {note}")
        lines.append("grid")
        lines.extend(''.join(row) for row in self.grid)
        return '\n'.join(lines) + '\n'
