"""In the garden: small creatures and flowers, then the whole garden."""

import math

from pixelart import Picture, capsule, circle, ellipse, line, mirrored, noise, polygon, rect, rim


def ladybug():
    p = Picture("ladybug", 12, 12, "A red ladybird with black spots.")
    p.colours("""
k #1a1010 outline
r #e8302a wings
R #b01e1a wing shade
w #ffffff eyes
""")
    p.shape(circle(6, 7.2, 4.6), 'r', shade='R', shade_dir=(0, 1), depth=1)
    p.paint(line(6, 4, 6, 11), 'k')
    p.paint(ellipse(6, 3.2, 2.8, 1.8), 'k')
    p.paint({(4, 2), (7, 2)}, 'w')
    p.paint({(3, 6), (8, 6), (4, 9), (7, 9), (3, 8), (8, 8)} - {(3, 8), (8, 8)}, 'k')
    p.outline('k')
    return p


def tulip():
    p = Picture("tulip", 12, 18, "A red tulip.")
    p.colours("""
k #2a1016 outline
r #e8304a petals
R #a81e36 petal shade
g #4ea83a leaves and stem
G #2e7028 leaf shade
""")
    p.paint(rect(5, 8, 6, 16), 'G')
    p.shape(polygon([(6, 16), (1.5, 9), (2, 14)]), 'g', shade='G', shade_dir=(1, 0), depth=1)
    p.shape(polygon([(6, 16), (10.5, 8), (10, 14)]), 'g', shade='G', shade_dir=(-1, 0), depth=1)
    cup = polygon([(2, 1), (4, 3), (6, 0.5), (8, 3), (10, 1), (10, 6), (8, 9), (4, 9), (2, 6)])
    p.shape(cup, 'r', shade='R', shade_dir=(1, 0), depth=2)
    p.paint(line(6, 3, 6, 7), 'R')
    p.outline('k')
    return p


def snail():
    p = Picture("snail", 17, 13, "A garden snail with a spiral shell.")
    p.colours("""
k #2a1a10 outline
s #e0a050 shell
S #a86a2a spiral
b #c8c0a0 body
B #98907a body shade
w #ffffff eye shine
""")
    p.shape(polygon([(1, 11), (15.5, 11), (15.5, 7), (13, 6), (12, 9)]), 'b', shade='B', shade_dir=(0, 1), depth=1)
    p.paint(capsule(14, 6, 13.5, 2, 0.6) | capsule(15.5, 6, 16, 2.5, 0.6), 'B')
    p.paint({(13, 1), (16, 2)}, 'k')
    shell = circle(7, 6.5, 5)
    p.shape(shell, 's')
    spiral = set()
    for i in range(40):
        t = i / 39 * 2.6 * math.pi
        r = 4.2 * (1 - i / 44)
        spiral.add((int(7 + r * math.cos(t + 1.0)), int(6.5 + r * math.sin(t + 1.0))))
    p.paint(spiral & shell, 'S')
    p.outline('k')
    return p


def bee():
    p = Picture("bee", 17, 15, "A striped bumblebee.")
    p.colours("""
k #1a140c outline
y #ffcc20 stripes
Y #e09a10 stripe shade
b #2a2218 bands
w #e8f6ff wings
W #a8d0ea wing veins
""")
    p.shape(ellipse(5.5, 4, 3.2, 2.6), 'w', edge='W')
    p.shape(ellipse(10, 3.5, 3.2, 2.6), 'w', edge='W')
    body = ellipse(8.5, 9, 6.5, 4.3)
    p.shape(body, 'y', shade='Y', shade_dir=(0, 1), depth=1)
    for x in (6, 7, 10, 11):
        p.paint({(x, y) for y in range(15) if (x, y) in body}, 'b')
    p.paint({(15, 8), (15, 9), (16, 9)}, 'b')
    p.paint(circle(3, 9, 2.2), 'b')
    p.paint({(2, 8)}, 'w')
    p.paint({(1, 5), (2, 6), (0, 4)}, 'b')
    p.outline('k')
    return p


def daisy():
    p = Picture("daisy", 16, 17, "A white daisy with a yellow heart.")
    p.colours("""
k #2a2a20 outline
w #ffffff petals
W #d8dce8 petal shade
y #ffd02a heart
Y #e89a10 heart shade
g #4ea83a stem
""")
    p.paint(capsule(8, 9, 8, 16, 0.8) | capsule(8, 14, 11, 12.5, 0.9), 'g')
    petals = set()
    for k in range(8):
        a = k * math.pi / 4
        petals |= capsule(8, 7.5, 8 + 5.3 * math.cos(a), 7.5 + 5.3 * math.sin(a), 1.5)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        petals -= {(int(8 + r * math.cos(a)), int(7.5 + r * math.sin(a))) for r in (4.2, 5, 5.8, 6.5)}
    p.shape(petals, 'w', shade='W', shade_dir=(1, 1), depth=1)
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        p.paint({(int(8 + r * math.cos(a)), int(7.5 + r * math.sin(a))) for r in (2.8, 3.5)} & petals, 'W')
    p.shape(circle(8, 7.5, 2.4), 'y', shade='Y', shade_dir=(1, 1), depth=1)
    p.outline('k')
    return p


def caterpillar():
    p = Picture("caterpillar", 23, 13, "A green caterpillar on the move.")
    p.colours("""
k #1a2a10 outline
g #7ac83a body
G #4e9a28 body shade
y #ffd83a spots
r #e84a3a head
w #ffffff eye shine
""")
    for i, x in enumerate((3, 6.5, 10, 13.5)):
        y = 8.5 if i % 2 == 0 else 7.5
        p.shape(circle(x, y, 2.6), 'g', shade='G', shade_dir=(0, 1), depth=1)
        p.put(int(x), int(y) - 1, 'y')
        p.put(int(x) - 1, int(y) + 3, 'k')
    head = circle(18, 6, 3.6)
    p.shape(head, 'r')
    p.paint({(18, 5), (20, 5)}, 'k')
    p.paint({(19, 5)}, 'w')
    p.outline('k')
    p.paint({(16, 1), (15, 0), (20, 1), (21, 0)}, 'k')
    return p


def cactus():
    p = Picture("cactus", 17, 23, "A flowering cactus in a clay pot.")
    p.colours("""
k #1e2414 outline
g #5aae4a cactus
G #3a7e34 ribs
l #8ad06a cactus light
p #d8703a pot
P #a84e28 pot shade
f #ff6aa0 flower
y #ffe060 flower heart
""")
    p.shape(capsule(3.5, 7, 3.5, 12, 2) | capsule(3.5, 12, 6, 12, 2), 'g', shade='G', shade_dir=(1, 0), depth=1)
    p.shape(capsule(13.5, 4, 13.5, 10, 2) | capsule(13.5, 10, 10, 10, 2), 'g', shade='G', shade_dir=(1, 0), depth=1)
    trunk = capsule(8.5, 4.5, 8.5, 16, 3.2)
    p.shape(trunk, 'g', shade='G', shade_dir=(1, 0), light='l', light_dir=(-1, 0), depth=1)
    p.paint(line(8, 5, 8, 15), 'G')
    p.paint(circle(8.5, 1.8, 1.8), 'f')
    p.put(8, 1, 'y')
    pot = polygon([(2.5, 15), (14.5, 15), (13, 22), (4, 22)])
    p.shape(pot, 'p', shade='P', shade_dir=(1, 0), depth=2)
    p.paint(rect(2, 15, 14, 16), 'P')
    p.outline('k')
    return p


def wateringcan():
    p = Picture("wateringcan", 23, 18, "A green watering can.")
    p.colours("""
k #142014 outline
g #4aa07a can
G #2e7a5a can shade
l #8ad4ae shine
s #b8c4c8 rose
w #7ac8f0 water
""")
    p.paint(capsule(6, 3, 14, 3, 1.2) | capsule(6, 3, 4, 8, 1.2) | capsule(14, 3, 16, 8, 1.2), 'G')
    body = rect(4, 7, 16, 16)
    p.shape(body, 'g', shade='G', shade_dir=(1, 0), depth=3)
    p.paint(line(6, 9, 6, 14), 'l')
    p.paint(capsule(16, 13, 20.5, 6.5, 1.1), 'g')
    p.shape(polygon([(19, 4), (22, 4), (22, 8), (20, 7)]), 's')
    p.paint({(1, 3), (0, 6), (2, 8)} - set(), 'w')
    p.outline('k')
    p.paint({(x, y) for x, y in p.opaque() if x == 0 or y == 0} - p.opaque(), 'k')
    return p


def dragonfly():
    p = Picture("dragonfly", 25, 21, "A blue dragonfly with four wings.")
    p.colours("""
k #101a2a outline
b #2a8ad8 body
B #1a5aa0 body bands
g #3ad0c8 eyes
w #e0f4ff wings
W #a8d8f4 wing veins
""")
    for cy, tilt in ((5, -1.5), (9.5, 1.2)):
        for flip in (False, True):
            wing = polygon([(12, cy), (3, cy + tilt - 2.2), (1, cy + tilt), (3, cy + tilt + 2), (12, cy + 1.2)])
            if flip:
                wing = mirrored(wing, 25)
            p.shape(wing, 'w', edge='W')
    tail = capsule(12.5, 8, 12.5, 19.5, 1.0)
    p.paint(tail, 'b')
    p.paint({(12, y) for y in range(10, 20, 2)}, 'B')
    p.shape(ellipse(12.5, 7, 1.8, 3), 'b')
    p.paint(circle(11, 2.5, 1.5) | circle(14, 2.5, 1.5), 'g')
    p.outline('k')
    return p


def hedgehog():
    p = Picture("hedgehog", 25, 18, "A hedgehog with its spines up.")
    p.colours("""
k #1e140c outline
s #6a4a30 spines
S #4a3020 spine shade
l #9a7450 spine tips
f #e8c898 face
F #c8a070 face shade
n #1e1410 nose and eye
""")
    spines = polygon([(1, 14), (2, 6), (6, 3), (12, 1.5), (17, 3), (20, 7), (21, 13), (12, 15)])
    for a in range(0, 14):
        x = 2 + a * 1.4
        spines |= polygon([(x, 5 + abs(7 - a) * 0.5), (x + 1.6, 0.5 + abs(7 - a) * 0.7), (x + 2.5, 5 + abs(7 - a) * 0.5)])
    p.shape(spines, 's', shade='S', shade_dir=(0, 1), depth=2)
    for x, y in spines:
        if (x * 3 + y * 2) % 7 == 0:
            p.put(x, y, 'l')
    p.paint(rim(spines), 's')
    face = polygon([(14, 9), (17, 6), (20, 7), (24, 12.5), (20, 15), (14, 15)])
    p.shape(face, 'f', shade='F', shade_dir=(0, 1), depth=1)
    p.paint({(23, 12), (24, 12)}, 'n')
    p.put(19, 9, 'n')
    p.paint(rect(5, 15, 6, 16) | rect(15, 15, 16, 16), 'F')
    p.outline('k')
    return p


def rabbit():
    p = Picture("rabbit", 22, 27, "A grey rabbit sitting up, with long ears.")
    p.colours("""
k #201c20 outline
g #b8b0b8 fur
G #8a8290 fur shade
w #ffffff belly and tail
p #f4a0b8 inner ears and nose
e #2a1a20 eye
c #f08030 carrot
C #4ea83a carrot leaves
""")
    for flip in (False, True):
        ear = capsule(8, 9, 6.5, 2, 1.8)
        inside = capsule(8, 8, 6.5, 2.5, 0.6)
        if flip:
            ear, inside = mirrored(ear, 22), mirrored(inside, 22)
        p.shape(ear, 'g', shade='G', shade_dir=(-1, 0) if not flip else (1, 0), depth=1)
        p.paint(inside, 'p')
    body = ellipse(11, 19.5, 7.5, 6.5)
    p.shape(body, 'g', shade='G', shade_dir=(1, 1), depth=2)
    p.paint(ellipse(11, 20, 4, 4.5), 'w')
    head = ellipse(11, 11.5, 5.5, 4.6)
    p.shape(head, 'g', shade='G', shade_dir=(0, 1), depth=1)
    p.paint({(8, 11), (13, 11)}, 'e')
    p.paint({(10, 13), (11, 13)}, 'p')
    p.paint({(10, 14), (11, 14)}, 'w')
    p.paint(polygon([(15, 17), (17.5, 16), (12, 24)]), 'c')
    p.paint({(17, 15), (18, 14), (16, 14)}, 'C')
    p.paint(ellipse(6, 25, 2.5, 1.2) | ellipse(16, 25, 2.5, 1.2), 'g')
    p.outline('k')
    return p


def birdhouse():
    p = Picture("birdhouse", 21, 31, "A wooden birdhouse on a post.")
    p.colours("""
k #1e140c outline
r #c83a30 roof
R #8e2620 roof shade
w #e8b870 wood
W #b8884a wood shade
d #3a2414 hole
p #8a6a4a post
b #4a90d0 bluebird
y #f0a030 beak
""")
    p.shape(rect(9, 20, 11, 30), 'p')
    roof = polygon([(0.5, 11), (10.5, 1), (20.5, 11), (18.5, 12), (10.5, 4), (2.5, 12)])
    house = polygon([(3.5, 11), (10.5, 4), (17.5, 11), (17.5, 22), (3.5, 22)])
    p.shape(house, 'w', shade='W', shade_dir=(1, 0), depth=3)
    p.shape(roof, 'r', shade='R', shade_dir=(0, 1), depth=1)
    p.shape(circle(10.5, 13, 2.2), 'd')
    p.paint(rect(10, 17, 11, 17) | rect(7, 18, 14, 18), 'W')
    p.shape(rect(3, 22, 18, 23), 'W')
    p.shape(ellipse(15.5, 17, 2.2, 1.7), 'b')
    p.put(18, 17, 'y')
    p.put(16, 16, 'k')
    p.outline('k')
    return p


def squirrel():
    p = Picture("squirrel", 28, 28, "A red squirrel holding an acorn.")
    p.colours("""
k #22120a outline
o #d0682a fur
O #a04a1c fur shade
t #e8884a tail light
c #f8e0c0 chest
a #8a5a2a acorn
A #5a3a1a acorn cap
e #1a0e08 eye
w #ffffff eye shine
""")
    tail = set()
    for i in range(14):
        t = i / 13
        x = 6 + 6 * math.sin(t * 3.0) - 2 * t
        y = 24 - 20 * t
        tail |= circle(x, y, 3.2 + 1.3 * math.sin(t * 3.1))
    p.shape(tail, 'o', shade='O', shade_dir=(-1, 0), light='t', light_dir=(1, -1), depth=2)
    body = ellipse(16, 19, 5.5, 6.5)
    p.shape(body, 'o', shade='O', shade_dir=(1, 1), depth=2)
    p.paint(ellipse(17.5, 19.5, 2.6, 4.5), 'c')
    head = circle(19, 10, 4.5)
    p.shape(head, 'o', shade='O', shade_dir=(0, 1), depth=1)
    p.paint(polygon([(16, 7), (16.5, 2), (19, 6)]), 'O')
    p.shape(ellipse(22.5, 11.5, 2.2, 1.8), 'c')
    p.put(24, 11, 'e')
    p.paint({(20, 9)}, 'e')
    p.paint({(21, 8)}, 'w')
    p.shape(ellipse(21.5, 17.5, 2, 2.4), 'a')
    p.paint(ellipse(21.5, 15.8, 2.3, 1), 'A')
    p.paint(capsule(19.5, 17.5, 21, 18.5, 0.8), 'O')
    p.paint(ellipse(14, 25.5, 3, 1.2) | ellipse(20, 25.5, 2.5, 1.2), 'O')
    p.outline('k')
    return p


def robin():
    p = Picture("robin", 32, 28, "A robin singing on a blossoming branch.")
    p.colours("""
k #1e140e outline
b #8a6a4a back
B #6a4a30 wing
r #f0602a breast
R #c8441a breast shade
w #f4ece0 belly
y #e8b040 beak and legs
t #6a4a2a branch
T #4a321c branch shade
p #ffb8d0 blossom
P #ff80a8 blossom heart
g #6ab84a leaves
""")
    p.paint(capsule(0, 21, 31, 19, 1.3), 't')
    p.paint(line(0, 22, 31, 20), 'T')
    p.paint(capsule(22, 20, 28, 14, 0.8), 't')
    for cx, cy in ((3, 18), (27, 13), (30, 17), (6, 23)):
        p.shape(circle(cx, cy, 2.2), 'p')
        p.put(cx, cy, 'P')
    p.shape(ellipse(25, 23, 2.5, 1.2), 'g')
    tail = polygon([(8, 13), (2, 19), (4, 20.5), (11, 16)])
    p.shape(tail, 'B')
    body = ellipse(14.5, 12, 7, 6.5)
    p.shape(body, 'b')
    p.shape(ellipse(17, 13, 5, 4.8) & body, 'r', shade='R', shade_dir=(0, 1), depth=1)
    p.paint(ellipse(15, 16.5, 4, 2) & body, 'w')
    p.shape(ellipse(11, 12, 4.5, 3.2), 'B')
    head = circle(18, 6.5, 4)
    p.shape(head, 'b')
    p.paint(ellipse(19.5, 8.5, 2.5, 1.8) & head, 'r')
    p.paint({(22, 5), (23, 5), (24, 6), (22, 6), (23, 6)}, 'y')
    p.put(19, 5, 'k')
    p.paint(line(13, 18, 13, 19) | line(16, 18, 16, 19), 'y')
    p.outline('k')
    return p


def gnome():
    p = Picture("gnome", 24, 34, "A garden gnome with a red hat and a white beard.")
    p.colours("""
k #1e1414 outline
r #e0302a hat
R #a81e1a hat shade
s #f4c8a0 face
S #d8a070 face shade
w #ffffff beard
W #d0d4de beard shade
b #3a6ad0 coat
B #28489a coat shade
t #6a4a2a belt and boots
y #f0c030 buckle
g #5aaa3a grass
""")
    hat = polygon([(12, 0.5), (5, 12), (19, 12)])
    p.shape(hat, 'r', shade='R', shade_dir=(1, 0), depth=2)
    body = polygon([(5, 18), (19, 18), (21, 30), (3, 30)])
    p.shape(body, 'b', shade='B', shade_dir=(1, 0), depth=3)
    p.paint(rect(4, 25, 20, 26), 't')
    p.paint(rect(11, 25, 13, 26), 'y')
    p.shape(capsule(3.5, 20, 2, 25, 1.5), 'b')
    p.shape(capsule(20.5, 20, 22, 25, 1.5), 'B')
    p.shape(circle(2, 26, 1.5) | circle(22, 26, 1.5), 's')
    face = ellipse(12, 13.5, 5.5, 3)
    p.shape(face, 's', shade='S', shade_dir=(0, 1), depth=1)
    beard = polygon([(6.5, 14), (17.5, 14), (16, 20), (12, 24), (8, 20)])
    p.shape(beard, 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.shape(ellipse(12, 14.5, 1.6, 1.2), 'S')
    p.paint({(9, 13), (15, 13)}, 'k')
    p.paint(rect(5, 12, 19, 12), 'R')
    p.paint(rect(5, 30, 10, 31) | rect(14, 30, 19, 31), 't')
    p.paint(rect(1, 32, 22, 33), 'g')
    p.outline('k')
    return p


def garden():
    p = Picture("garden", 64, 64, "A cottage garden: flower beds by a path, a picket fence, a tree and a birdbath.")
    p.colours("""
a #6ab4ec sky
b #9ccdf2 sky
w #ffffff clouds and fence
c #c8a878 cottage wall
C #9a7a52 wall shade
r #b8483a roof
d #5a3a24 door and trunk
g #5aa83a lawn
G #3a7a2a hedge and leaves
l #8acc5a lit leaves
p #d8c8a8 path
P #b0a080 stones
y #ffd83a yellow flowers
f #ff5a8a pink flowers
v #9a6ae0 violet flowers
s #a8b0b8 birdbath
""")
    p.bands(0, 26, ['a', 'b'])
    for cx, cy, rx in ((12, 6, 7), (18, 5, 4), (46, 9, 5)):
        p.paint(ellipse(cx, cy, rx, 2.3), 'w')
    # The cottage at the back.
    p.shape(polygon([(3, 18), (14, 8), (25, 18)]), 'r')
    p.shape(rect(5, 18, 23, 31), 'c', shade='C', shade_dir=(1, 0), depth=2)
    p.paint(rect(12, 23, 16, 31), 'd')
    p.paint(rect(7, 21, 10, 24) | rect(18, 21, 21, 24), 'b')
    p.paint({(8, 22), (19, 22)}, 'w')
    # The tree on the right.
    p.paint(rect(47, 16, 50, 33), 'd')
    crown = circle(48.5, 12, 9) | circle(42, 16, 6) | circle(56, 16, 6)
    p.shape(crown, 'G', light='l', light_dir=(-1, -1), depth=3)
    for x, y in crown:
        if noise(x, y, 7) < 0.1:
            p.put(x, y, 'l')
    # Hedge and lawn.
    p.shape(rect(0, 28, 63, 33), 'G')
    for x in range(0, 64, 3):
        p.put(x, 27, 'G')
    p.paint(rect(0, 34, 63, 63), 'g')
    for x, y in rect(0, 34, 63, 63):
        if noise(x, y, 9) < 0.08:
            p.put(x, y, 'G')
    # The path, wider towards the front.
    path = polygon([(12, 34), (16, 34), (30, 64), (12, 64)])
    p.paint(path, 'p')
    for x, y in path:
        if noise(x, y, 11) < 0.14:
            p.put(x, y, 'P')
    # Flower beds on either side.
    for bed, colours, seed in ((polygon([(0, 37), (10, 37), (8, 63), (0, 63)]), 'yfv', 1),
                               (polygon([(22, 40), (38, 38), (44, 50), (33, 54)]), 'fyf', 2),
                               (polygon([(44, 56), (63, 52), (63, 63), (38, 63)]), 'vyf', 3)):
        p.paint(bed, 'G')
        for x, y in bed:
            v = noise(x, y, seed)
            if v < 0.45 and (x + y) % 2 == 0:
                p.put(x, y, colours[int(v * 6.6) % 3])
    # The fence across the front.
    for x in range(1, 64, 4):
        p.paint(rect(x, 55, x + 1, 61) | {(x, 54)}, 'w')
        p.put(x + 1, 61, 'P')
    p.paint(line(0, 57, 63, 57) | line(0, 59, 63, 59), 'w')
    # A birdbath on the lawn.
    p.shape(ellipse(53, 38, 5, 1.6), 's')
    p.paint(line(52, 39, 52, 46) | line(53, 39, 53, 46), 's')
    p.paint(rect(50, 46, 55, 47), 'P')
    p.paint(line(50, 37, 56, 37), 'b')
    return p


PICTURES = [ladybug, tulip, snail, daisy, bee, caterpillar, wateringcan, dragonfly, cactus, hedgehog, rabbit,
            birdhouse, squirrel, gnome, robin, garden]
