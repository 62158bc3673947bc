"""By the sea: shells and sea creatures, then a beach and a coral reef."""

import math

from pixelart import Picture, capsule, circle, ellipse, inner, line, mirrored, noise, polygon, rect, rim


def shell():
    p = Picture("shell", 13, 12, "A scallop shell.")
    p.colours("""
k #4a2418 outline
s #ffb89a shell
S #e07a5a ribs
l #ffe0d0 shine
""")
    p.stamp([
        "....kkkkk....",
        "..kkxxxxxkk..",
        ".kxxxxxxxxxk.",
        "kxxxxxxxxxxxk",
        "kxxxxxxxxxxxk",
        "kxxxxxxxxxxxk",
        ".kxxxxxxxxxk.",
        "..kxxxxxxxk..",
        "...kxxxxxk...",
        "..kkSSSSSkk..",
        "..kSSSSSSSk..",
        "..kkkkkkkkk..",
    ], 0, 0)
    for x, y in p.opaque():
        if p.get(x, y) == 'x':
            p.put(x, y, 'S' if x % 2 == 0 else 's')
    p.paint({(4, 1), (5, 2)}, 'l')
    return p


def starfish():
    p = Picture("starfish", 15, 15, "An orange starfish.")
    p.colours("""
k #4a1a10 outline
o #ff8a3a star
O #d85a20 star shade
y #ffd08a dots
""")
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 7 if i % 2 == 0 else 3
        points.append((7.5 + r * math.cos(a), 8 + r * math.sin(a)))
    star = polygon(points)
    p.shape(star, 'o', shade='O', shade_dir=(1, 1), depth=1)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        for r in (2, 4):
            p.put(int(7.5 + r * math.cos(a)), int(8 + r * math.sin(a)), 'y')
    p.outline('k')
    return p


def crab():
    p = Picture("crab", 19, 14, "A red crab with its claws up.")
    p.colours("""
k #3a0e0a outline
r #e8402a shell
R #b02a1a shell shade
l #ff7a5a shine
w #ffffff eyes
""")
    for flip in (False, True):
        legs = capsule(5, 10, 1.5, 12.5, 0.6) | capsule(6, 11, 3.5, 13, 0.6)
        claw = circle(2.5, 3.5, 2.3) | capsule(3, 5, 5, 8, 0.8)
        if flip:
            legs, claw = mirrored(legs, 19), mirrored(claw, 19)
        p.paint(legs, 'R')
        p.shape(claw, 'r', shade='R', shade_dir=(0, 1), depth=1)
    p.paint({(2, 2), (16, 2)}, '.')
    p.paint({(2, 1), (16, 1)}, '.')
    body = ellipse(9.5, 9, 6, 3.8)
    p.shape(body, 'r', shade='R', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=1)
    p.paint(line(7, 4, 7, 5) | line(11, 4, 11, 5), 'R')
    p.paint({(7, 3), (11, 3)}, 'w')
    p.paint({(8, 9), (10, 9)}, 'k')
    p.outline('k')
    return p


def jellyfish():
    p = Picture("jellyfish", 15, 19, "A pink jellyfish trailing its tentacles.")
    p.colours("""
k #3a1040 outline
p #ff8ad8 bell
P #d05ab0 bell shade
l #ffd0f0 shine
t #c070e0 tentacles
w #ffffff eyes
""")
    bell = ellipse(7.5, 6.5, 6.5, 5.5) - rect(0, 8, 14, 20)
    bell |= {(x, 8) for x in range(1, 14) if x % 3 != 0}
    p.shape(bell, 'p', shade='P', shade_dir=(0, 1), light='l', light_dir=(-1, -1), depth=1)
    p.paint({(5, 5), (9, 5)}, 'k')
    for i, x in enumerate((2, 5, 8, 11)):
        for y in range(9, 18):
            p.put(x + (1 if (y + i) % 4 < 2 else 0), y, 't')
    p.outline('k')
    return p


def seahorse():
    p = Picture("seahorse", 14, 22, "A yellow seahorse with a curled tail.")
    p.colours("""
k #3a2a08 outline
y #ffc83a body
Y #d8901a belly rings
f #ff8a3a fin and crest
e #2a1a08 eye
w #ffffff eye shine
""")
    spine = [(6, 3.5, 2.8), (5, 6.5, 2.0), (6.5, 10, 3.2), (6, 13.5, 2.4), (5, 16.5, 1.6), (5.5, 19, 1.2),
             (7.5, 19.8, 1.0), (8.6, 18.4, 0.8), (7.6, 17.2, 0.7)]
    body = set()
    for (x0, y0, r0), (x1, y1, r1) in zip(spine, spine[1:]):
        for i in range(6):
            t = i / 5
            body |= circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t)
    body |= capsule(7, 4, 11.5, 5.5, 1.1)
    p.shape(body, 'y', shade='Y', shade_dir=(1, 0), depth=1)
    for y in range(8, 16, 2):
        p.paint({(x, y) for x in range(6, 11) if (x, y) in body and (x + 1, y) in body}, 'Y')
    p.paint(polygon([(3.8, 8), (0.5, 9.5), (1, 12.5), (3.8, 12)]), 'f')
    p.paint({(4, 0), (3, 1), (2, 3), (2, 5)}, 'f')
    p.put(7, 3, 'e')
    p.put(6, 2, 'w')
    p.outline('k')
    return p


def clownfish():
    p = Picture("clownfish", 21, 15, "An orange clownfish with white stripes.")
    p.colours("""
k #1e1008 outline
o #ff7a1a body
O #d8500e body shade
w #ffffff stripes
f #ff9a4a fins
e #1e1008 eye
""")
    p.shape(polygon([(1, 2), (5, 7.5), (1, 13)]), 'f')
    body = ellipse(11.5, 7.5, 8, 5.5)
    p.shape(body, 'o', shade='O', shade_dir=(0, 1), depth=1)
    for cx in (7, 14):
        band = {(x, y) for x, y in body if abs(x + 0.5 - cx - (y - 7) * 0.15) < 1.3}
        p.paint(band, 'w')
        p.paint({(x - 1, y) for x, y in band if (x - 1, y) not in band} & body, 'k')
        p.paint({(x + 1, y) for x, y in band if (x + 1, y) not in band} & body, 'k')
    p.paint(polygon([(9, 2.5), (12, 0), (14, 2.5)]), 'f')
    p.paint({(17, 6)}, 'e')
    p.paint({(18, 6)}, 'w')
    p.outline('k')
    return p


def pufferfish():
    p = Picture("pufferfish", 19, 19, "A round pufferfish with its spines out.")
    p.colours("""
k #2a2008 outline
y #f4d45a body
Y #c8a030 spots
w #fff8e0 belly
e #1e1a08 eye
s #ffffff eye shine
""")
    body = circle(9.5, 9.5, 6.8)
    for i in range(16):
        a = i * math.pi / 8 + math.pi / 16
        body |= line(int(9.5 + 6 * math.cos(a)), int(9.5 + 6 * math.sin(a)),
                     int(9.5 + 8.6 * math.cos(a)), int(9.5 + 8.6 * math.sin(a)))
    p.shape(body, 'y')
    p.paint(ellipse(9.5, 13.5, 5.5, 3) & inner(body), 'w')
    for x, y in ((5, 5), (8, 3), (10, 6), (6, 8), (4, 10), (9, 9), (12, 4)):
        p.put(x, y, 'Y')
    p.paint(rect(11, 6, 14, 9) - {(11, 6), (14, 6), (11, 9), (14, 9)}, 's')
    p.paint({(13, 7), (13, 8), (14, 7), (14, 8)}, 'e')
    p.paint({(15, 11), (16, 11), (15, 12)}, 'e')
    p.outline('k')
    return p


def octopus():
    p = Picture("octopus", 23, 21, "A purple octopus waving its arms.")
    p.colours("""
k #2a0e2a outline
p #b05ad0 skin
P #8038a8 skin shade
l #d890f0 shine
s #f0c0ff suckers
w #ffffff eyes
e #1e0a1e pupils
""")
    for i in range(6):
        x0 = 5 + i * 2.6
        arm = set()
        for j in range(12):
            t = j / 11
            x = x0 + (i - 2.5) * 2.6 * t + math.sin(t * 5 + i) * 1.5
            arm |= circle(x, 11 + 8 * t, 1.5 * (1 - t) + 0.6)
        p.shape(arm, 'p' if i % 2 else 'P')
        for j in range(0, 10, 3):
            t = j / 11
            p.put(int(x0 + (i - 2.5) * 2.6 * t + math.sin(t * 5 + i) * 1.5), int(11 + 8 * t) + 1, 's')
    head = ellipse(11.5, 7.5, 7, 6.5)
    p.shape(head, 'p', shade='P', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=2)
    for cx in (9, 14):
        p.paint(ellipse(cx, 9, 1.6, 1.8), 'w')
        p.paint({(cx, 9), (cx, 10)}, 'e')
    p.paint({(11, 12), (12, 12)}, 'P')
    p.outline('k')
    return p


def anchor():
    p = Picture("anchor", 21, 23, "A ship's anchor with a rope.")
    p.colours("""
k #101420 outline
m #5a6a80 iron
M #3a4658 iron shade
l #98a8bc shine
r #d8b070 rope
R #a8804a rope shade
""")
    p.shape(circle(10.5, 3, 2.6) - circle(10.5, 3, 1.0), 'm')
    p.shape(rect(9, 5, 12, 18), 'm', shade='M', shade_dir=(1, 0), depth=1)
    p.shape(rect(5, 7, 16, 8), 'm')
    arc = circle(10.5, 12, 8.5) - circle(10.5, 12, 5.5) - rect(0, 0, 21, 12)
    p.shape(arc, 'm', shade='M', shade_dir=(0, 1), depth=1)
    p.shape(polygon([(0.5, 10), (4.5, 12), (2, 14)]), 'm')
    p.shape(polygon([(20.5, 10), (16.5, 12), (19, 14)]), 'm')
    p.paint(line(10, 6, 10, 17), 'l')
    for i in range(11):
        t = i / 10
        x = int(13 + 6 * math.sin(t * 3.1))
        y = int(4 + 14 * t)
        p.put(x, y, 'r' if i % 2 else 'R')
        p.put(x + 1, y, 'R' if i % 2 else 'r')
    p.outline('k')
    return p


def shark():
    p = Picture("shark", 31, 18, "A grey shark with a toothy grin.")
    p.colours("""
k #101820 outline
g #7a8a9a back
G #5a6a7a back shade
w #f0f4f8 belly
e #101418 eye
t #ffffff teeth
r #c84a5a mouth
""")
    p.shape(polygon([(1, 2), (6, 8.5), (1.5, 15), (4, 15), (8, 9)]), 'G')
    body = polygon([(5, 9), (12, 5), (22, 4.5), (29, 8), (30.5, 10), (26, 13), (14, 14), (6, 11)])
    p.shape(body, 'g', shade='G', shade_dir=(0, -1), depth=1)
    p.paint(polygon([(8, 10.5), (14, 11), (26, 12), (29.5, 10.5), (26, 13.5), (14, 14), (6, 11)]) & body, 'w')
    p.paint(polygon([(15, 5), (18, 0.5), (21, 5)]), 'g')
    p.paint(polygon([(15, 12), (17, 16.5), (20, 12.5)]), 'G')
    p.paint({(26, 8)}, 'e')
    p.paint(line(23, 11, 28, 11), 'r')
    p.paint({(24, 10), (26, 10), (25, 12), (27, 12)} - set(), 't')
    p.paint(line(20, 8, 20, 10) | line(22, 8, 22, 10), 'G')
    p.outline('k')
    return p


def dolphin():
    p = Picture("dolphin", 31, 23, "A dolphin leaping over a wave.")
    p.colours("""
k #0e1a2a outline
b #4a90d8 back
B #2e68b0 back shade
w #e0f0ff belly
e #0e1420 eye
s #3ab0e8 wave
S #1a80c8 wave shade
f #ffffff foam
""")
    spine = []
    for i in range(18):
        t = i / 17
        spine.append((3 + 24 * t, 14 - 10 * math.sin(t * math.pi) + 3 * t))
    body = set()
    for i, (x, y) in enumerate(spine):
        t = i / 17
        body |= circle(x, y, 0.8 + 3.2 * math.sin(min(1, t * 1.6) * math.pi * 0.9 + 0.2))
    p.shape(body, 'b', shade='B', shade_dir=(0, -1), depth=1)
    belly = {(x, y + 2) for x, y in body if (x, y + 2) in body and (x, y + 3) not in body}
    p.paint(belly, 'w')
    p.paint(polygon([(14, 4), (12, 0.5), (18, 3.5)]), 'B')
    p.paint(polygon([(3, 13), (0.5, 11), (1, 15), (2, 17), (4, 15)]), 'B')
    p.paint(polygon([(24, 12), (28.5, 14), (29.5, 16), (25, 15)]), 'b')
    p.put(23, 9, 'e')
    p.paint(polygon([(16, 11), (18, 15), (20, 11.5)]), 'B')
    p.outline('k')
    wave = {(x, y) for x in range(31) for y in range(23) if y >= 19 + 1.5 * math.sin(x / 3.0)}
    p.paint(wave, 's')
    p.paint({(x, y) for x, y in wave if y >= 21}, 'S')
    p.paint({(x, y) for x, y in wave if (x, y - 1) not in wave and x % 3 != 2}, 'f')
    return p


def submarine():
    p = Picture("submarine", 31, 20, "A yellow submarine with round windows.")
    p.colours("""
k #2a1e08 outline
y #ffd030 hull
Y #d8a018 hull shade
l #fff08a shine
w #7ad0f0 windows
W #d8f4ff window glint
g #8a8a90 periscope and propeller
r #e8503a stripe
b #a8e0f8 bubbles
""")
    p.paint(rect(17, 1, 18, 5) | rect(17, 1, 21, 2), 'g')
    p.shape(rect(12, 4, 21, 8), 'y', shade='Y', shade_dir=(1, 0), depth=1)
    hull = ellipse(15, 12.5, 12.5, 5.5)
    p.shape(hull, 'y', shade='Y', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=2)
    p.paint({(x, 14) for x in range(30)} & hull - rim(hull), 'r')
    for cx in (9, 15, 21):
        p.shape(circle(cx, 11.5, 1.9), 'w', edge='Y')
        p.put(cx - 1, 10, 'W')
    p.shape(rect(1, 10, 3, 15), 'g')
    p.paint({(0, 9), (0, 16)}, 'g')
    p.outline('k')
    for cx, cy, r in ((28, 5, 1.3), (26, 2, 1.0), (29, 1, 0.8)):
        p.paint(circle(cx, cy, r), 'b')
    return p


def treasure():
    p = Picture("treasure", 29, 25, "An open treasure chest full of gold coins.")
    p.colours("""
k #1e1008 outline
w #9a5a2a wood
W #6a3a18 wood shade
l #c8803a wood light
g #f0b020 metal bands
y #ffd84a coins
Y #d8981a coin shade
s #fff6b0 sparkle
r #e03a4a ruby
b #3a90e0 sapphire
""")
    p.shape(polygon([(3, 2), (26, 2), (27.5, 9), (1.5, 9)]), 'w', shade='W', shade_dir=(0, -1), depth=2)
    p.paint(rect(3, 6, 26, 6), 'g')
    pile = ellipse(14.5, 12, 12, 4)
    for x, y in pile:
        p.put(x, y, 'y' if (x + y) % 3 else 'Y')
    p.paint({(9, 10), (18, 9), (13, 11), (22, 11)}, 's')
    p.paint({(7, 11), (8, 11)}, 'r')
    p.paint({(20, 10), (21, 10)}, 'b')
    box = rect(2, 13, 27, 24)
    p.shape(box, 'w', shade='W', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=2)
    p.paint(rect(2, 15, 27, 16) | rect(6, 13, 7, 24) | rect(22, 13, 23, 24), 'g')
    p.shape(rect(12, 14, 17, 19), 'g')
    p.paint({(14, 16), (15, 16), (14, 17), (15, 17)}, 'W')
    p.outline('k')
    return p


def pirateship():
    p = Picture("pirateship", 36, 36, "A pirate ship under full sail.")
    p.colours("""
k #120c0a outline
h #6a3e1e hull
H #4a2812 hull shade
y #e8b040 trim
s #f4ecd8 sails
S #c8bca0 sail shade
m #5a3a20 masts
f #1a1a1a flag
w #ffffff skull
b #3a8ad8 sea
B #2a62b0 sea shade
""")
    p.paint(rect(12, 3, 13, 27) | rect(23, 6, 24, 27), 'm')
    for x0, x1, y0, y1 in ((5, 20, 5, 13), (6, 19, 15, 22), (18, 29, 8, 15), (18, 30, 17, 23)):
        sail = polygon([(x0, y0), (x1, y0), (x1 + 1, (y0 + y1) / 2), (x1, y1), (x0, y1), (x0 + 1, (y0 + y1) / 2)])
        p.shape(sail, 's', shade='S', shade_dir=(1, 0), depth=2)
    p.shape(rect(13, 0, 19, 3), 'f')
    p.paint({(15, 1), (16, 1), (17, 1), (15, 2), (17, 2)}, 'w')
    hull = polygon([(1, 24), (35, 22), (31, 32), (6, 32)])
    p.shape(hull, 'h', shade='H', shade_dir=(0, 1), depth=3)
    p.paint(line(2, 25, 34, 23), 'y')
    for x in range(8, 30, 5):
        p.paint({(x, 27), (x + 1, 27)}, 'k')
    p.outline('k')
    sea = {(x, y) for x in range(36) for y in range(36) if y >= 31 + math.sin(x / 2.5)}
    p.paint(sea, 'b')
    p.paint({(x, y) for x, y in sea if y >= 34 or (x + y) % 5 == 0}, 'B')
    return p


def beach():
    p = Picture("beach", 48, 48, "A sunny beach with a parasol, a sandcastle and the sea.")
    p.colours("""
a #4aa8f0 sky
b #7cc4f6 sky
c #b4e0fa sky near the sea
w #ffffff clouds and foam
u #ffe45a sun
s #2a8ad0 sea
S #1a6ab0 far sea
t #5ad0e0 shallows
d #f4d890 sand
D #d8b060 sand shade
r #e8403a parasol
p #fff4e0 parasol stripes
m #8a5a30 pole and flag
o #ff8a3a ball and bucket
""")
    p.bands(0, 20, ['a', 'b', 'c'])
    p.paint(circle(39, 7, 4.5), 'u')
    p.paint(ellipse(10, 6, 6, 2) | ellipse(14, 5, 3.5, 1.6), 'w')
    p.bands(21, 29, ['S', 's', 't'])
    p.paint({(x, 21) for x in range(48) if x % 7 == 2}, 'w')
    shore = {(x, y) for x in range(48) for y in range(48) if y >= 29 + 1.5 * math.sin(x / 5.0)}
    p.paint(shore, 'd')
    p.paint({(x, y) for x, y in shore if (x, y - 1) not in shore}, 'w')
    for x, y in shore:
        if noise(x, y, 4) < 0.08:
            p.put(x, y, 'D')
    # The parasol with its shadow.
    p.paint(ellipse(16, 45, 9, 1.6), 'D')
    p.paint(line(15, 20, 13, 45) | line(16, 20, 14, 45), 'm')
    canopy = ellipse(15.5, 24, 11, 6.5) - rect(0, 24, 48, 48)
    for x, y in canopy:
        p.put(x, y, 'r' if int((x - 15.5) / 3.5 + 10) % 2 == 0 else 'p')
    p.paint({(x, 24) for x in range(5, 27) if x % 2 == 0}, 'r')
    # A sandcastle with its flag, a bucket and a ball.
    castle = rect(30, 37, 41, 44) | rect(29, 34, 32, 44) | rect(39, 34, 42, 44) | rect(34, 33, 37, 44)
    castle |= {(x, 33) for x in (29, 31, 39, 41)} | {(x, 32) for x in (34, 36)}
    p.paint(castle, 'D')
    p.paint(rect(35, 40, 36, 44), 'm')
    p.paint(line(35, 27, 35, 32), 'm')
    p.paint({(36, 27), (37, 27), (36, 28)}, 'r')
    p.paint(polygon([(43, 40), (47, 40), (46.5, 45), (43.5, 45)]), 'o')
    ball = circle(24, 41.5, 2.6)
    for x, y in ball:
        p.put(x, y, 'o' if x < 24 else 'p' if y < 41 else 's')
    return p


def reef():
    p = Picture("reef", 64, 64, "A coral reef: fish over bright corals, sunbeams from the surface.")
    p.colours("""
a #5ad0f0 near the surface
b #2ab0e0 water
c #1890c8 water
d #0e6aa8 deep water
e #0a4a80 deepest
l #a8ecff sunbeams and bubbles
s #e8d098 sand
S #c0a070 sand shade
r #ff5a6a red coral
p #ff9ad0 pink coral
o #ff9a2a orange fish
w #ffffff fish stripes
y #ffe03a yellow fish
g #4ac85a sea grass
G #2a8a4a sea grass shade
v #9a6ae0 purple coral
""")
    p.bands(0, 63, ['a', 'b', 'c', 'd', 'e'])
    for x0 in (8, 26, 44):
        for y in range(0, 40):
            for x in range(x0 + y // 3, x0 + y // 3 + 3):
                if (x + y) % 2 == 0 and noise(x, y, 2) < 0.8 - y / 50:
                    p.put(x, y, 'l')
    sand = {(x, y) for x in range(64) for y in range(64) if y >= 54 + 2 * math.sin(x / 6.0)}
    p.paint(sand, 's')
    for x, y in sand:
        if noise(x, y, 6) < 0.15:
            p.put(x, y, 'S')
    # Sea grass swaying.
    for i, x0 in enumerate((3, 6, 29, 33, 58, 61)):
        for y in range(36 + i % 3 * 4, 58):
            x = int(x0 + 1.5 * math.sin(y / 3.0 + i))
            p.put(x, y, 'g' if i % 2 else 'G')
            p.put(x + 1, y, 'G')
    # Corals: a branching red one, a pink fan, purple tubes.
    for a in (-0.9, -0.45, 0, 0.45, 0.9):
        p.paint(capsule(16, 57, 16 + 10 * math.sin(a), 57 - 12 * math.cos(a), 1.4), 'r')
        p.paint(capsule(16 + 10 * math.sin(a), 57 - 12 * math.cos(a), 16 + 12 * math.sin(a + 0.3),
                        57 - 15 * math.cos(a + 0.3), 1.0), 'r')
    fan = ellipse(44, 50, 8, 9) - rect(0, 50, 64, 64)
    for x, y in fan:
        if (x + y) % 2 == 0 or (x - y) % 3 == 0:
            p.put(x, y, 'p')
    p.paint(rect(43, 50, 44, 57), 'p')
    for x, h in ((52, 10), (55, 14), (58, 8)):
        p.paint(rect(x, 57 - h, x + 2, 57), 'v')
        p.put(x + 1, 57 - h, 'e')
    # Fish.
    for cx, cy, colour, stripe, facing in ((14, 20, 'o', 'w', 1), (40, 14, 'y', 'd', -1), (48, 30, 'o', 'w', -1),
                                           (24, 34, 'y', 'd', 1)):
        body = ellipse(cx, cy, 4, 2.6)
        p.paint(body, colour)
        tail = polygon([(cx - 4 * facing, cy), (cx - 7 * facing, cy - 2.5), (cx - 7 * facing, cy + 2.5)])
        p.paint(tail, colour)
        p.paint({(x, y) for x, y in body if x == int(cx)}, stripe)
        p.put(int(cx + 2 * facing), int(cy - 1), 'e')
    for cx, cy in ((30, 8), (31, 5), (29, 2), (53, 24), (54, 21)):
        p.put(cx, cy, 'l')
    return p


PICTURES = [starfish, shell, seahorse, crab, clownfish, jellyfish, anchor, shark, pufferfish, octopus, dolphin,
            submarine, treasure, pirateship, beach, reef]
