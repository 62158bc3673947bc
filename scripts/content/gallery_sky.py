"""Sky and weather: from a raindrop to the stars, then a winter village."""

import math

from pixelart import Picture, capsule, circle, ellipse, inner, line, noise, polygon, rect, rim, side


def raindrop():
    p = Picture("raindrop", 10, 14, "A raindrop.")
    p.colours("""
k #0e2a4a outline
b #4aa8f0 water
B #2a78c8 water shade
w #e0f4ff shine
""")
    drop = polygon([(5, 0.5), (8.5, 7), (1.5, 7)]) | circle(5, 9, 3.6)
    p.shape(drop, 'b', shade='B', shade_dir=(1, 1), depth=2)
    p.paint({(3, 8), (3, 9), (4, 7)}, 'w')
    p.outline('k')
    return p


def star():
    p = Picture("star", 14, 14, "A golden star.")
    p.colours("""
k #4a3008 outline
y #ffd83a star
Y #e8a818 star shade
w #fff8c0 shine
""")
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 6.6 if i % 2 == 0 else 2.9
        points.append((7 + r * math.cos(a), 7.6 + r * math.sin(a)))
    shape = polygon(points)
    p.shape(shape, 'y', shade='Y', shade_dir=(1, 1), depth=1)
    p.paint({(6, 4), (6, 5), (5, 6)}, 'w')
    p.outline('k')
    return p


def cloud():
    p = Picture("cloud", 21, 13, "A fluffy white cloud.")
    p.colours("""
k #2a3a5a outline
w #ffffff cloud
W #c8d8ee cloud shade
l #e4eef8 cloud middle
""")
    left, middle, right = circle(4.8, 8, 3.3), circle(10.5, 5.5, 4.4), circle(16, 7.5, 3.6)
    puff = left | middle | right | rect(3, 8, 17, 11)
    p.shape(puff, 'w', shade='W', shade_dir=(0, 1), depth=2)
    p.paint({(x, y) for x, y in (rim(left) | rim(right)) & middle & inner(puff) if y < 8}, 'W')
    p.paint({(x, y) for x, y in rim(middle) & inner(puff) if y >= 6 and y < 9}, 'l')
    p.outline('k')
    return p


def moon():
    p = Picture("moon", 15, 17, "A sleepy crescent moon.")
    p.colours("""
k #2a2a10 outline
y #fff0a0 moon
Y #e8c860 moon shade
e #4a4a20 eye
s #ffd8e0 cheek
""")
    crescent = circle(8, 8.5, 7) - circle(11.5, 6.5, 5.8)
    p.shape(crescent, 'y', shade='Y', shade_dir=(1, 1), depth=1)
    p.paint({(5, 9), (6, 10)} - set(), 'e')
    p.paint({(6, 12)}, 's')
    p.outline('k')
    return p


def sun():
    p = Picture("sun", 19, 19, "A smiling sun.")
    p.colours("""
k #4a2a08 outline
y #ffd83a sun
Y #f0a818 sun shade
o #ff8a1a rays
e #4a2a08 face
r #ff9a7a cheeks
""")
    for i in range(8):
        a = i * math.pi / 4
        tip = (9.5 + 8.6 * math.cos(a), 9.5 + 8.6 * math.sin(a))
        left = (9.5 + 5 * math.cos(a - 0.35), 9.5 + 5 * math.sin(a - 0.35))
        right = (9.5 + 5 * math.cos(a + 0.35), 9.5 + 5 * math.sin(a + 0.35))
        p.paint(polygon([tip, left, right]), 'o')
    face = circle(9.5, 9.5, 5.8)
    p.shape(face, 'y', shade='Y', shade_dir=(1, 1), depth=1)
    p.paint({(7, 8), (12, 8)}, 'e')
    p.paint({(7, 11), (8, 12), (9, 12), (10, 12), (11, 11)} - set(), 'e')
    p.paint({(6, 10), (13, 10)}, 'r')
    p.outline('k')
    return p


def snowflake():
    p = Picture("snowflake", 23, 23, "A snowflake.")
    p.colours("""
k #1a3a6a outline
w #ffffff ice
b #a8d8ff ice shade
c #6ab4f0 heart
""")
    flake = set()
    for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0)):
        flake |= line(11, 11, 11 + 9 * dx, 11 + 9 * dy)
        bx, by = 11 + 6 * dx, 11 + 6 * dy
        for turn in (-1, 1):
            flake |= line(bx, by, bx + 3 * (dx + turn * dy), by + 3 * (dy + turn * dx))
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        flake |= line(11, 11, 11 + 5 * dx, 11 + 5 * dy)
    p.paint(flake, 'w')
    p.paint({(11, 11)}, 'c')
    p.paint({(x, y) for x, y in flake if abs(x - 11) + abs(y - 11) in (1, 2)} - {(11, 11)}, 'b')
    p.outline('k')
    return p


def storm():
    p = Picture("storm", 19, 21, "A storm cloud with a lightning bolt and rain.")
    p.colours("""
k #1a1a2a outline
g #7a8498 cloud
G #545c70 cloud shade
l #a8b0c0 cloud light
y #ffe03a lightning
Y #f0a010 lightning shade
b #5ab0f0 rain
""")
    puff = circle(5.5, 6.5, 3.6) | circle(10, 4.8, 4.3) | circle(14, 7, 3.5) | rect(3, 7, 16, 10)
    p.shape(puff, 'g', shade='G', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=2)
    bolt = polygon([(9, 10), (13, 10), (11, 13.5), (13.5, 13.5), (8, 20.5), (9.5, 15), (7.5, 15)])
    p.shape(bolt, 'y', shade='Y', shade_dir=(1, 0), depth=1)
    p.outline('k')
    for x, y in ((3, 13), (4, 15), (5, 17), (15, 13), (16, 15), (15, 17), (3, 19)):
        p.paint({(x, y), (x, y + 1)}, 'b')
    return p


def rainbow():
    p = Picture("rainbow", 25, 15, "A rainbow between two clouds.")
    p.colours("""
k #2a2a3a outline
r #f0403a red
o #ff9a2a orange
y #ffe03a yellow
g #5ac85a green
b #3a90e8 blue
v #8a5ad8 violet
w #ffffff clouds
""")
    for i, colour in enumerate('roygbv'):
        band = circle(12.5, 13.5, 11.5 - i * 1.3) - circle(12.5, 13.5, 10.2 - i * 1.3) - rect(0, 13, 25, 15)
        p.paint(band, colour)
    for cx in (3.5, 21.5):
        puff = circle(cx - 1.5, 11.5, 2.2) | circle(cx + 1, 10.8, 2.6) | rect(int(cx) - 3, 12, int(cx) + 3, 13)
        p.paint(puff, 'w')
    p.outline('k')
    return p


def kite():
    p = Picture("kite", 19, 27, "A diamond kite with a bow-tied tail.")
    p.colours("""
k #1a1420 outline
r #e8403a red panels
y #ffd83a yellow panels
b #3a90e8 blue panels
g #5ac85a green panels
s #8a6a4a sticks
w #f4f0e8 string
p #ff70b0 bows
""")
    top, left, right, bottom = (10, 0.5), (1.5, 8), (18.5, 8), (10, 19)
    centre = (10, 8)
    for tri, colour in (((top, left, centre), 'r'), ((top, right, centre), 'y'), ((left, bottom, centre), 'b'),
                        ((right, bottom, centre), 'g')):
        p.paint(polygon(list(tri)), colour)
    p.paint(line(10, 1, 10, 18) | line(2, 7, 17, 7), 's')
    p.outline('k')
    tail = [(int(10 + 2.5 * math.sin(y / 2.2)), y) for y in range(20, 27)]
    p.paint(set(tail), 'w')
    for x, y in tail[1::3]:
        p.paint({(x - 1, y), (x + 1, y), (x - 2, y - 1), (x + 2, y - 1), (x - 2, y + 1), (x + 2, y + 1)}, 'p')
    return p


def umbrella():
    p = Picture("umbrella", 23, 23, "A striped umbrella in the rain.")
    p.colours("""
k #1a1a2a outline
r #e8403a red stripes
R #b02a2a red shade
w #ffffff white stripes
W #d0d4e0 white shade
h #6a4a2a handle
b #5ab0f0 rain
""")
    canopy = ellipse(11.5, 10, 10.5, 7.5) - rect(0, 10, 23, 23)
    for i in range(5):
        scallop = circle(1 + 2.1 + i * 4.2, 10, 2.1)
        canopy -= {(x, y) for x, y in scallop if y >= 10}
    canopy |= {(x, 10) for x in range(1, 22) if x % 4 not in (1,)}
    for x, y in canopy:
        stripe = int((math.atan2(x + 0.5 - 11.5, 12 - y) + 2) / 0.42) % 2
        shade = y >= 8
        p.put(x, y, ('R' if shade else 'r') if stripe else ('W' if shade else 'w'))
    p.paint(line(11, 1, 11, 2), 'h')
    p.paint(line(11, 10, 11, 19) | line(12, 10, 12, 19), 'h')
    p.paint({(13, 20), (14, 20), (14, 19), (10, 20), (11, 20)} - {(11, 20)}, 'h')
    p.outline('k')
    for x, y in ((1, 14), (3, 17), (19, 14), (21, 17), (1, 20), (20, 21)):
        p.paint({(x, y), (x, y + 1)}, 'b')
    return p


def snowman():
    p = Picture("snowman", 21, 29, "A snowman with a scarf and a top hat.")
    p.colours("""
k #141a2a outline
w #ffffff snow
W #b8d0ea snow shade
h #2a2a34 hat
r #e8403a scarf and band
o #ff8a1a carrot nose
s #6a4a2a arms
b #3a3a44 buttons
""")
    p.paint(line(3, 13, 0, 9) | line(17, 13, 20, 9) | {(0, 8), (1, 9), (20, 8), (19, 9)}, 's')
    p.shape(circle(10.5, 22.5, 6.2), 'w', shade='W', shade_dir=(1, 1), depth=2)
    p.shape(circle(10.5, 14, 4.8), 'w', shade='W', shade_dir=(1, 1), depth=2)
    p.shape(circle(10.5, 7.5, 3.6), 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.paint(rect(6, 10, 15, 11) | rect(13, 12, 14, 15), 'r')
    p.shape(rect(7, 0, 14, 4), 'h')
    p.paint(rect(5, 4, 16, 4), 'h')
    p.paint(rect(8, 3, 13, 3), 'r')
    p.paint({(9, 7), (12, 7)}, 'h')
    p.paint({(11, 8), (12, 8), (13, 9)} - {(13, 9)}, 'o')
    p.paint({(10, 14), (10, 16), (10, 20), (10, 23)}, 'b')
    p.outline('k')
    return p


def saturn():
    p = Picture("saturn", 31, 21, "The ringed planet Saturn.")
    p.colours("""
k #140e1e outline
y #f0c870 planet
Y #d09a48 planet bands
l #fff0c0 planet light
s #a86a30 planet shade
r #d8d0b8 rings
R #a8a090 ring shade
""")
    back = ellipse(15.5, 11, 14.5, 4.5) - ellipse(15.5, 11, 10.5, 2.6)
    p.paint({(x, y) for x, y in back if y < 11}, 'R')
    planet = circle(15.5, 10.5, 7.6)
    p.shape(planet, 'y', shade='s', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=2)
    for y in (6, 9, 13):
        p.paint({(x, y) for x, y2 in planet if y2 == y} & inner(planet) - side(planet, 1, 1, 2), 'Y')
    p.paint({(x, y) for x, y in back if y >= 11}, 'r')
    p.paint({(x, y) for x, y in back if y >= 13}, 'R')
    p.outline('k')
    return p


def ufo():
    p = Picture("ufo", 29, 23, "A flying saucer beaming up a cow.")
    p.colours("""
k #101420 outline
g #a8b4c8 saucer
G #6a7488 saucer shade
d #c8f0ff dome
D #7ad0f0 dome shade
y #ffe03a lights
b #b8ffb0 beam
B #80f090 beam edge
w #ffffff cow
c #2a2a2a cow patches
""")
    beam = polygon([(10, 11), (19, 11), (24, 23), (5, 23)])
    for x, y in beam:
        p.put(x, y, 'b' if (x + y) % 2 or abs(x - 14.5) < 4 else 'B')
    p.shape(ellipse(14.5, 5.5, 5, 4.5) - rect(0, 6, 29, 23), 'd', shade='D', shade_dir=(1, 0), depth=2)
    saucer = ellipse(14.5, 8, 13.5, 3.8)
    p.shape(saucer, 'g', shade='G', shade_dir=(0, 1), depth=2)
    for x in (4, 9, 14, 19, 24):
        p.paint({(x, 8), (x + 1, 8)}, 'y')
    cow = ellipse(14.5, 18.5, 3.8, 2)
    p.shape(cow, 'w')
    p.paint({(13, 18), (14, 18), (16, 19)}, 'c')
    p.paint({(11, 21), (13, 21), (16, 21), (18, 21)}, 'c')
    p.shape(circle(19, 16.5, 1.6), 'w')
    p.outline('k')
    return p


def astronaut():
    p = Picture("astronaut", 27, 31, "An astronaut floating in space with a flag.")
    p.colours("""
k #10121e outline
w #f4f4f8 suit
W #b8bccb suit shade
v #2a3a6a visor
V #5a7ad0 visor glint
o #ff8a2a suit trim
r #e8403a flag red
b #3a70d0 flag blue
g #8a8a98 pack and pole
y #ffe060 star on the flag
""")
    p.paint(line(21, 2, 21, 20), 'g')
    p.paint(rect(22, 2, 26, 7), 'r')
    p.paint(rect(22, 2, 23, 4), 'b')
    p.put(22, 3, 'y')
    p.shape(rect(4, 11, 9, 22), 'g')
    body = ellipse(13, 18, 6.5, 6)
    p.shape(body, 'w', shade='W', shade_dir=(1, 1), depth=2)
    p.paint(rect(10, 16, 16, 19), 'W')
    p.paint({(11, 17), (13, 17), (15, 17)}, 'o')
    p.paint({(12, 18), (14, 18)}, 'r')
    p.shape(capsule(7.5, 17, 4, 23, 2.2), 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.shape(capsule(18.5, 16, 21, 11, 2.2), 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.shape(capsule(10.5, 23, 8, 29, 2.3), 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.shape(capsule(16, 23, 18, 29, 2.3), 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.paint(rect(6, 28, 10, 29) | rect(16, 28, 20, 29), 'g')
    helmet = circle(13.5, 8, 6.5)
    p.shape(helmet, 'w', shade='W', shade_dir=(1, 1), depth=2)
    visor = ellipse(14, 8.5, 4.6, 3.6)
    p.shape(visor, 'v')
    p.paint({(12, 6), (11, 7), (13, 6)}, 'V')
    p.paint({(7, 8), (7, 9)}, 'o')
    p.outline('k')
    return p


def northernlights():
    p = Picture("northernlights", 48, 48, "Northern lights over snowy mountains and a frozen lake.")
    p.colours("""
a #0a0e2a night
b #141a4a night
c #1e2a6a night near the hills
g #3af0a0 lights
G #2ab880 lights
t #8a5ae0 lights
w #ffffff snow and stars
s #b8c8e8 snow shade
m #4a5a8a mountains
M #34406a mountain shade
f #1a3a2a pines
i #6a8ac8 ice
I #9ab4e8 ice light
""")
    p.bands(0, 30, ['a', 'b', 'c'])
    for x, y in ((3, 3), (11, 8), (20, 2), (29, 6), (40, 3), (45, 10), (7, 14), (35, 12)):
        p.put(x, y, 'w')
    for band, (base, amp, colour, edge) in enumerate(((10, 4, 'g', 'G'), (15, 3, 't', 'G'))):
        for x in range(48):
            top = int(base + amp * math.sin(x / 6.0 + band * 2))
            for y in range(top, top + 9 - band * 3):
                if (y - top) < 3 or (x + y) % 2 == 0:
                    p.put(x, y, colour if (y - top) < 4 else edge)
    peaks = {(x, y) for x in range(48) for y in range(48)
             if y >= 34 - 12 * max(0, 1 - abs(x - 14) / 14) - 8 * max(0, 1 - abs(x - 36) / 11)}
    p.paint(peaks, 'm')
    p.paint({(x, y) for x, y in peaks if x > 14 and x < 28 or x > 36}, 'M')
    p.paint({(x, y) for x, y in peaks if y < 27 - abs(x - 14) * 0.2 and abs(x - 14) < 6}, 'w')
    p.paint({(x, y) for x, y in peaks if y < 31 and abs(x - 36) < 4}, 's')
    p.bands(36, 47, ['i', 'I'])
    p.paint(rect(0, 34, 47, 36), 'w')
    for x0 in (3, 8, 40, 45):
        for y in range(26, 36):
            half = (y - 26) // 3
            p.paint({(x, y) for x in range(x0 - half, x0 + half + 1)}, 'f')
    for x, y in rect(0, 37, 47, 47):
        if noise(x, y, 8) < 0.05:
            p.put(x, y, 'w')
    return p


def wintervillage():
    p = Picture("wintervillage", 64, 64, "A snowy village at dusk: lit windows, a church spire, pines and a sledge.")
    p.colours("""
a #2a2a6a dusk sky
b #4a3a8a dusk
c #8a5aa0 dusk near the hills
d #e08aa0 glow on the horizon
w #ffffff snow
s #b8c8ea snow shade
S #8a9ac8 far snow
r #a83a3a red houses
R #6a2424 house shade
o #6a4a2e wood
y #ffd860 lit windows
g #1e4a3a pines
G #2e6a4a pine light
m #e8e0d0 church wall
M #a89c8a church shade
n #3a2a4a roofs and door
""")
    p.bands(0, 34, ['a', 'b', 'c', 'd'])
    for x, y in ((5, 3), (14, 7), (26, 2), (38, 5), (50, 3), (58, 9), (44, 11), (8, 13)):
        p.put(x, y, 'w')
    p.paint(circle(52, 13, 3) - circle(53.5, 12, 2.6), 'w')
    hills = {(x, y) for x in range(64) for y in range(64) if y >= 33 + 2.5 * math.sin(x / 8.0)}
    p.paint(hills, 'S')
    p.paint({(x, y) for x in range(64) for y in range(64) if y >= 44 + 1.5 * math.sin(x / 5.0 + 1)}, 's')
    p.paint({(x, y) for x in range(64) for y in range(64) if y >= 50 + 1.5 * math.sin(x / 6.0 + 3)}, 'w')
    # The church with its spire.
    p.shape(polygon([(28, 22), (31.5, 6), (35, 22)]), 'n')
    p.paint(line(31, 2, 31, 6) | {(30, 3), (32, 3)}, 'y')
    p.shape(rect(28, 22, 35, 44), 'm', shade='M', shade_dir=(1, 0), depth=2)
    p.shape(polygon([(25, 31), (31.5, 25), (38, 31)]), 'n')
    p.paint(rect(30, 27, 33, 28) | rect(30, 33, 33, 37), 'y')
    p.paint(rect(30, 40, 33, 44), 'n')
    p.paint(polygon([(28, 22), (31.5, 17), (35, 22)]) & set(), 'w')
    # Houses on either side.
    for x0, y0, w, h in ((4, 34, 14, 11), (41, 36, 12, 9), (53, 31, 10, 13), (16, 39, 10, 8)):
        p.shape(rect(x0, y0, x0 + w - 1, y0 + h - 1), 'r', shade='R', shade_dir=(1, 0), depth=2)
        roof = polygon([(x0 - 1.5, y0 + 0.5), (x0 + w / 2, y0 - w / 2.2), (x0 + w + 1.5, y0 + 0.5)])
        p.paint(roof, 'n')
        p.paint({(x, y) for x, y in roof if (x, y - 1) not in roof or (x, y - 2) not in roof}, 'w')
        p.paint(rect(x0 + 2, y0 + 3, x0 + 4, y0 + 5), 'y')
        p.paint(rect(x0 + w - 5, y0 + 3, x0 + w - 3, y0 + 5), 'y')
        p.paint(rect(x0 + w // 2 - 1, y0 + h - 4, x0 + w // 2, y0 + h - 1), 'o')
        p.paint(rect(x0 + w - 3, y0 - w // 2 - 1, x0 + w - 2, y0 - w // 4), 'R')
    # Pines in front.
    for x0, y0, size in ((2, 47, 8), (24, 48, 6), (38, 46, 7), (60, 48, 8), (12, 52, 6)):
        for y in range(y0 - size * 2, y0 + 1):
            half = int((y - (y0 - size * 2)) * 0.5) % 4 + (y - (y0 - size * 2)) // 4
            p.paint({(x, y) for x in range(x0 - half, x0 + half + 1)}, 'g')
            p.put(x0 - half, y, 'G')
            if (y - y0) % 4 == 0:
                p.paint({(x0 - half, y), (x0 + half, y)}, 'w')
        p.paint(rect(x0, y0 + 1, x0, y0 + 2), 'o')
    # A sledge on the snow.
    p.paint(rect(42, 56, 52, 57), 'r')
    p.paint(line(41, 59, 53, 59) | {(40, 58), (54, 58)}, 'o')
    p.paint({(44, 58), (50, 58)}, 'o')
    p.paint(line(52, 56, 58, 52), 'o')
    for x, y in rect(0, 50, 63, 63):
        if noise(x, y, 13) < 0.05 and p.get(x, y) == 'w':
            p.put(x, y, 's')
    return p


PICTURES = [raindrop, star, moon, cloud, sun, snowflake, storm, kite, umbrella, rainbow, saturn, snowman, ufo,
            astronaut, northernlights, wintervillage]
