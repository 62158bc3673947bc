"""On the farm: from an egg to the whole farmyard."""

import math

from pixelart import Picture, capsule, circle, ellipse, line, mirrored, noise, polygon, rect, rim, side


def egg():
    p = Picture("egg", 10, 12, "A brown hen's egg.")
    p.colours("""
k #4a3020 outline
e #e8c09a shell
s #c89870 shell shade
h #fff2e0 shine
""")
    body = ellipse(5, 6.4, 4, 5.2)
    p.shape(body, 'e', shade='s', shade_dir=(1, 1), depth=2)
    p.paint({(3, 3), (3, 4), (4, 3)}, 'h')
    p.outline('k')
    return p


def carrot():
    p = Picture("carrot", 12, 17, "A carrot with its leaves.")
    p.colours("""
k #3a2010 outline
o #f58a1f carrot
O #c8601a carrot lines
g #5cb83a leaves
G #2f7a2a leaf shade
""")
    p.paint(capsule(4, 5, 2.5, 1.5, 1.1) | capsule(6, 5, 6, 1, 1.1) | capsule(8, 5, 9.5, 1.5, 1.1), 'g')
    p.paint(line(6, 2, 6, 5) | {(4, 4), (8, 4)}, 'G')
    body = polygon([(2, 6), (10, 6), (6.3, 16), (5.7, 16)])
    p.shape(body, 'o', shade='O', shade_dir=(1, 0), depth=1)
    p.paint({(3, 8), (4, 8), (7, 10), (8, 10), (4, 12), (5, 12)}, 'O')
    p.outline('k')
    return p


def corn():
    p = Picture("corn", 12, 19, "An ear of corn in its green husk.")
    p.colours("""
k #2f3010 outline
y #ffd23c kernels
Y #e0a61c kernel shade
g #7cc24a husk
G #3f8a2c husk shade
""")
    cob = ellipse(6, 7.5, 3.2, 6.8)
    for x, y in cob:
        p.put(x, y, 'y' if (x + y) % 2 == 0 else 'Y')
    p.paint(polygon([(1.5, 6), (4.5, 11), (5.5, 18), (3, 17)]), 'g')
    p.paint(polygon([(10.5, 6), (7.5, 11), (6.5, 18), (9, 17)]), 'G')
    p.paint(polygon([(5, 13), (7, 13), (6.6, 18), (5.4, 18)]), 'g')
    p.outline('k')
    return p


def chick():
    p = Picture("chick", 14, 15, "A yellow chick.")
    p.colours("""
k #4a3008 outline
y #ffe04a down
Y #f0b020 down shade
o #ff8a1c beak and feet
w #ffffff eye shine
""")
    p.shape(ellipse(6.5, 9.5, 5.2, 4.2), 'y', shade='Y', shade_dir=(0, 1), depth=2)
    p.shape(circle(8.5, 4.5, 3.3), 'y')
    p.paint(polygon([(3, 8.5), (7, 9), (6, 12), (3, 11)]), 'Y')
    p.paint({(9, 3), (9, 4)}, 'k')
    p.put(10, 3, 'w')
    p.paint({(12, 4), (13, 5), (12, 5)}, 'o')
    p.paint({(5, 14), (6, 14), (8, 14), (9, 14)}, 'o')
    p.outline('k')
    return p


def pumpkin():
    p = Picture("pumpkin", 18, 16, "A round orange pumpkin with its stem.")
    p.colours("""
k #3c1e08 outline
o #f5821f pumpkin
O #c85a12 ridges
l #ffae5a shine
t #6a4a1e stem
g #5caa38 leaf
""")
    p.shape(ellipse(5.5, 9.5, 4.5, 5.5), 'o', shade='O', shade_dir=(-1, 0), depth=2)
    p.shape(ellipse(12.5, 9.5, 4.5, 5.5), 'o', shade='O', shade_dir=(1, 0), depth=2)
    p.shape(ellipse(9, 9.5, 4, 5.8), 'o', light='l', light_dir=(-1, -1), depth=2)
    p.paint(line(5, 6, 5, 13) | line(12, 6, 12, 13), 'O')
    p.paint(rect(8, 1, 9, 4) | {(10, 1)}, 't')
    p.paint(ellipse(12.5, 3, 2.5, 1.2), 'g')
    p.outline('k')
    return p


def pig():
    p = Picture("pig", 21, 16, "A pink pig, side on.")
    p.colours("""
k #5a1e32 outline
p #ffadc4 skin
P #e87ea0 skin shade
n #ff8aae snout
d #9a3a5a nostrils and mouth
w #ffffff eye shine
""")
    p.paint(rect(4, 10, 5, 14) | rect(13, 10, 14, 14), 'P')
    p.paint(rect(7, 10, 8, 14) | rect(15, 10, 16, 14), 'p')
    p.shape(ellipse(10, 8, 7.5, 4.8), 'p', shade='P', shade_dir=(0, 1), depth=2)
    p.shape(circle(15.5, 6.5, 3.6), 'p')
    p.paint(polygon([(13, 4), (14.5, 0.8), (16.5, 3.5)]), 'P')
    p.shape(ellipse(19, 7.5, 1.6, 2.1), 'n')
    p.paint({(19, 7), (19, 8)}, 'd')
    p.paint({(16, 5)}, 'k')
    p.paint({(17, 10), (16, 10)}, 'd')
    p.paint({(2, 6), (1, 5), (1, 4), (2, 3)}, 'P')
    p.outline('k')
    return p


def sheep():
    p = Picture("sheep", 23, 18, "A woolly sheep.")
    p.colours("""
k #2a2630 outline
w #f8f6f0 wool
W #cfc8c0 wool shade
f #4a4450 face and legs
F #6e6878 face light
e #ffffff eye
r #f0a0b0 ear
""")
    p.paint(rect(6, 12, 7, 16) | rect(14, 12, 15, 16), 'f')
    p.paint(rect(9, 12, 10, 16) | rect(16, 12, 17, 16), 'f')
    wool = set()
    for cx, cy in ((5, 7), (8.5, 5), (12, 5), (15.5, 6), (16.5, 9.5), (13, 11), (9, 11.5), (5.5, 10.5)):
        wool |= circle(cx, cy, 3.2)
    wool |= ellipse(11, 8.5, 7, 4)
    p.shape(wool, 'w', shade='W', shade_dir=(0, 1), depth=2)
    for cx, cy in ((8.5, 5), (12, 5), (15.5, 6), (5, 7)):
        p.paint({(int(cx), int(cy + 2))}, 'W')
    head = ellipse(18.5, 8.5, 2.8, 3.5)
    p.shape(head, 'f', light='F', light_dir=(1, -1), depth=1)
    p.paint(ellipse(18, 4.8, 2.3, 1.6), 'w')
    p.paint({(21, 6), (16, 6)}, 'r')
    p.paint({(19, 7)}, 'e')
    p.outline('k')
    return p


def cow():
    p = Picture("cow", 25, 20, "A black and white cow with a bell.")
    p.colours("""
k #1e1a1a outline
w #ffffff hide
W #d8d4d0 hide shade
b #2e2a2a patches
p #f5a8b8 muzzle and udder
P #c87080 nostrils
h #e8dcb0 horns
y #f0c030 bell
""")
    p.paint(rect(8, 13, 9, 18) | rect(18, 13, 19, 18), 'W')
    p.paint(rect(11, 13, 12, 18) | rect(20, 13, 21, 18), 'w')
    p.paint(rect(8, 18, 9, 18) | rect(18, 18, 19, 18) | rect(11, 18, 12, 18) | rect(20, 18, 21, 18), 'b')
    body = ellipse(15, 9.5, 8.5, 5)
    p.shape(body, 'w', shade='W', shade_dir=(0, 1), depth=2)
    p.paint((ellipse(12, 7.5, 2.5, 2) | ellipse(19, 9, 2.2, 2.6) | ellipse(15.5, 12, 1.8, 1.2)) & body, 'b')
    p.paint(ellipse(15.5, 14.2, 1.8, 1), 'p')
    p.paint(line(23, 7, 23, 10), 'w')
    p.paint({(23, 11)}, 'b')
    head = ellipse(5, 7.5, 3.6, 4.2)
    p.shape(head, 'w', shade='W', shade_dir=(1, 0), depth=1)
    p.paint(ellipse(6.5, 6.5, 1.6, 1.6), 'b')
    p.shape(ellipse(4.5, 11, 3.4, 2), 'p')
    p.paint({(3, 11), (6, 11)}, 'P')
    p.paint({(1, 4), (0, 5)}, 'b')
    p.paint({(8, 4), (9, 5)}, 'b')
    p.paint({(2, 2), (1, 1), (7, 2), (8, 1)}, 'h')
    p.paint({(3, 7), (6, 7)}, 'k')
    p.paint({(7, 13), (6, 13), (7, 14), (6, 14)}, 'y')
    p.outline('k')
    return p


def rooster():
    p = Picture("rooster", 22, 25, "A proud rooster with a red comb.")
    p.colours("""
k #24140c outline
r #e02a2a comb and wattle
b #c86a28 body
B #9a4a1c wing
o #f0a040 neck
t #1e6a5a tail
T #2e9a7a tail light
y #ffc020 beak and legs
w #ffffff eye shine
""")
    for i, (x, y) in enumerate(((5, 3), (3, 6), (2, 10), (2.5, 14))):
        p.paint(capsule(10, 13, x, y, 1.6), 'T' if i % 2 else 't')
    p.shape(ellipse(10, 14, 6.5, 5), 'b', shade='B', shade_dir=(0, 1), depth=2)
    p.shape(ellipse(9.5, 13.5, 3.8, 2.8), 'B')
    p.paint(capsule(14.5, 12, 15.5, 7, 2.4), 'o')
    p.shape(circle(16, 5.5, 2.8), 'o')
    p.paint({(14, 1), (15, 1), (15, 2), (16, 2), (17, 1), (17, 2), (14, 2)}, 'r')
    p.paint({(18, 8), (18, 9), (17, 9)}, 'r')
    p.paint({(19, 5), (20, 5), (19, 6)}, 'y')
    p.paint({(17, 4)}, 'k')
    p.put(17, 5, 'w')
    p.paint(line(9, 19, 9, 22) | line(12, 19, 12, 22) | {(8, 23), (9, 23), (10, 23), (11, 23), (12, 23), (13, 23)}, 'y')
    p.outline('k')
    return p


def horse():
    p = Picture("horse", 28, 25, "A chestnut horse, side on.")
    p.colours("""
k #1e120a outline
b #b06a34 coat
B #864a22 coat shade
m #3a2416 mane and tail
h #2a1a10 hooves
w #fff4e8 blaze
n #d89868 muzzle
e #ffffff eye shine
""")
    p.paint(capsule(6, 9, 2.5, 18, 1.3) | capsule(5, 9, 3, 15, 1.2), 'm')
    p.paint(rect(7, 15, 8, 21) | rect(17, 15, 18, 21), 'B')
    p.paint(rect(9, 15, 10, 21) | rect(19, 15, 20, 21), 'b')
    body = ellipse(13, 11.5, 8, 4.6)
    p.shape(body, 'b', shade='B', shade_dir=(0, 1), depth=2)
    p.paint(polygon([(16, 10), (18.5, 3), (22, 2), (21, 10)]), 'b')
    head = polygon([(18, 2.5), (22, 1), (27, 7), (26.5, 9.5), (24, 9), (21, 5.5)])
    p.shape(head, 'b')
    p.paint(ellipse(25.5, 8, 1.4, 1.6), 'n')
    p.paint(line(22, 2, 25, 6), 'w')
    p.paint(capsule(17.5, 2, 15, 9, 1.0) | {(19, 1), (20, 0)}, 'm')
    p.paint({(21, 0)}, 'b')
    p.paint({(22, 4)}, 'k')
    p.paint(rect(7, 22, 10, 22) | rect(17, 22, 20, 22), 'h')
    p.outline('k')
    return p


def dog():
    p = Picture("dog", 26, 24, "A floppy-eared puppy's face.")
    p.colours("""
k #22140c outline
t #d8a064 fur
T #b07840 fur shade
e #6a3e1e ears
E #4a2812 ear shade
w #fff6ea muzzle and blaze
n #1e1414 nose
p #f27a8a tongue
s #ffffff eye shine
""")
    head = ellipse(13, 11.5, 8.5, 9)
    p.shape(head, 't', shade='T', shade_dir=(0, 1), depth=2)
    for flip in (False, True):
        ear = polygon([(5.5, 3), (1, 6), (0.5, 15), (3, 18), (5.5, 11)])
        if flip:
            ear = mirrored(ear, 26)
        p.shape(ear, 'e', shade='E', shade_dir=(0, 1), depth=2)
    p.paint(polygon([(11.5, 3), (14.5, 3), (15, 11), (11, 11)]), 'w')
    p.shape(ellipse(13, 15, 5, 4), 'w')
    p.paint(ellipse(13, 12.6, 2, 1.3), 'n')
    p.paint(line(13, 13, 13, 15) | {(11, 16), (12, 16), (14, 16), (15, 16)}, 'n')
    p.paint(rect(12, 17, 14, 19) | {(13, 20)}, 'p')
    p.paint(rect(8, 8, 9, 9) | rect(17, 8, 18, 9), 'n')
    p.paint({(8, 8), (17, 8)}, 's')
    p.outline('k')
    return p


def tractor():
    p = Picture("tractor", 32, 24, "A red farm tractor.")
    p.colours("""
k #1a1414 outline
r #e03a2e body
R #a82420 body shade
g #3a3a40 tyres
G #5a5a64 tread
y #f4c430 hubs
w #9ad8f0 window
W #e8f8ff glint
s #7a7a80 exhaust
""")
    p.paint(rect(19, 1, 20, 8), 's')
    p.shape(polygon([(4, 9), (29, 9), (30, 17), (4, 17)]), 'r', shade='R', shade_dir=(0, 1), depth=2)
    p.shape(rect(4, 2, 14, 12), 'r', edge='R')
    p.paint(rect(6, 4, 12, 9), 'w')
    p.paint({(7, 5), (8, 5), (7, 6)}, 'W')
    p.paint(rect(26, 10, 29, 12), 'R')
    p.paint({(30, 11), (30, 12)}, 'y')
    back = circle(9.5, 16.5, 6.5)
    p.shape(back, 'g', edge='G')
    p.paint({(x, y) for x, y in back if (x + y) % 3 == 0} & rim(back), 'g')
    p.shape(circle(9.5, 16.5, 2.6), 'y')
    front = circle(25.5, 19.5, 3.6)
    p.shape(front, 'g', edge='G')
    p.shape(circle(25.5, 19.5, 1.4), 'y')
    p.outline('k')
    return p


def barn():
    p = Picture("barn", 32, 30, "A red barn with a hayloft and a weathervane.")
    p.colours("""
k #20140e outline
r #c8322a boards
R #962420 board shade
w #f4f0e6 trim
g #4a4a52 roof
G #6a6a74 roof light
d #5a1a16 doorway
y #f0c848 hay
Y #c89a30 hay shade
m #3a3a3a weathervane
""")
    p.paint(line(16, 0, 16, 4) | {(14, 1), (15, 1), (17, 1), (18, 1)}, 'm')
    roof = polygon([(1, 14), (7, 5), (16, 3), (25, 5), (31, 14)])
    p.shape(roof, 'g', light='G', light_dir=(0, -1), depth=1)
    wall = polygon([(3, 13), (8, 7), (16, 5.5), (24, 7), (29, 13), (29, 29), (3, 29)])
    p.shape(wall, 'r')
    for x in range(5, 29, 3):
        p.paint(line(x, 8, x, 28) & wall, 'R')
    p.paint(rim(wall), 'w')
    p.paint(rect(13, 8, 19, 13), 'w')
    p.paint(rect(14, 9, 18, 12), 'd')
    p.paint(rect(14, 11, 18, 12) | {(15, 10), (16, 10), (17, 10)}, 'y')
    p.paint({(14, 12), (16, 12), (18, 12)}, 'Y')
    door = rect(9, 17, 23, 28)
    p.paint(door, 'r')
    for left, right in ((9, 15), (17, 23)):
        leaf = rect(left, 17, right, 28)
        p.paint(rim(leaf) | line(left, 17, right, 28) | line(right, 17, left, 28), 'w')
    p.paint(line(16, 17, 16, 28), 'R')
    p.outline('k')
    return p


def windmill():
    p = Picture("windmill", 32, 40, "An old windmill with four sails.")
    p.colours("""
k #1e1612 outline
s #e8dcc4 tower
S #bca88a tower shade
c #7a4a2e cap
C #5a3420 cap shade
f #f2ede0 sail cloth
F #c8c0ae sail shade
b #8a5a34 sail frames
d #4a2e1c door
w #7ab8e0 window
""")
    tower = polygon([(10, 16), (22, 16), (25, 39), (7, 39)])
    p.shape(tower, 's', shade='S', shade_dir=(1, 0), depth=3)
    p.paint(rect(14, 32, 18, 39), 'd')
    p.paint(rect(15, 22, 17, 25), 'w')
    p.shape(polygon([(8.5, 17), (11, 11), (16, 9), (21, 11), (23.5, 17)]), 'c', shade='C', shade_dir=(1, 0))
    hub = (16, 14)
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        tip = (hub[0] + dx * 13, hub[1] + dy * 13)
        sail = polygon([(hub[0] + dx * 3, hub[1] + dy * 3), (tip[0], tip[1]),
                        (tip[0] + dx * 2.5 - dy * 0, tip[1] - dy * 2.5 + dy * 0),
                        (hub[0] + dx * 4.5, hub[1] + dy * 1.5)])
        p.paint(sail, 'f')
        p.paint(side(sail, 0, dy, 1), 'F')
        p.paint(capsule(hub[0], hub[1], tip[0], tip[1], 0.7), 'b')
    p.shape(circle(16, 14, 1.8), 'C')
    p.outline('k')
    return p


def sunflowers():
    p = Picture("sunflowers", 48, 48, "A field of sunflowers under a summer sky.")
    p.colours("""
a #58a8e8 sky
b #80c0f0 sky
c #b0daf8 sky near the field
w #ffffff cloud
W #d8ecfa cloud shade
y #ffd030 petals
Y #f0a018 petal shade
n #6a3e1a seeds
N #3e220c seed shade
g #4a9a30 leaves
G #2e6a22 leaf shade
f #7ab83a far field
F #5a9a2e field
""")
    p.bands(0, 27, ['a', 'b', 'c'])
    for cx, cy, rx in ((10, 6, 5), (14, 5, 4), (36, 9, 6), (41, 8, 4)):
        p.paint(ellipse(cx, cy, rx, 2.2), 'w')
        p.paint(ellipse(cx + 1, cy + 1.2, rx - 1, 0.9), 'W')
    p.bands(26, 47, ['f', 'F', 'G'])
    for i in range(24):
        x = (i * 7) % 48
        y = 24 + (i * 5) % 6
        p.paint(circle(x + 0.5, y + 0.5, 1.2), 'y')
        p.put(x, y, 'n')
    for cx, cy, r, stem in ((8, 20, 6.5, 47), (25, 15, 7.5, 47), (41, 23, 6, 47)):
        p.paint(capsule(cx, cy, cx + 0.5, stem, 1.0), 'G')
        p.shape(ellipse(cx - 4, cy + 12, 3.5, 1.6), 'g', shade='G', shade_dir=(0, 1), depth=1)
        p.shape(ellipse(cx + 4.5, cy + 16, 3.5, 1.6), 'g', shade='G', shade_dir=(0, 1), depth=1)
        petals = set()
        for k in range(12):

            angle = k * math.pi / 6
            petals |= ellipse(cx + math.cos(angle) * r * 0.75, cy + math.sin(angle) * r * 0.75, r * 0.38, r * 0.38)
        p.shape(petals, 'y', shade='Y', shade_dir=(1, 1), depth=1)
        disc = circle(cx, cy, r * 0.5)
        for x, y in disc:
            p.put(x, y, 'N' if (x + y) % 2 else 'n')
    return p


def farm():
    p = Picture("farm", 64, 64, "A farmyard: a red barn and silo, a fence, a pond and fields under the morning sun.")
    p.colours("""
a #5aa8e6 sky
b #86c2f0 sky
c #bfe0f6 sky near the hills
s #fff0a0 sun
w #ffffff cloud
h #8ac85a far hills
H #6aae44 hills
g #5a9a34 grass
G #3e7a28 grass shade
y #e8c050 wheat
r #c8342a barn
R #8e221c barn shade
e #f2ece0 trim and fence
m #6a6a76 roofs and silo
d #3a2a1e trunks and doors
p #4a90d0 pond
""")
    p.bands(0, 30, ['a', 'b', 'c'])
    p.paint(circle(46, 10, 4.5), 's')
    for cx, cy, rx in ((14, 7, 6), (19, 6, 4), (33, 12, 5)):
        p.paint(ellipse(cx, cy, rx, 2.2), 'w')
    hills = {(x, y) for x in range(64) for y in range(64)
             if y >= 26 + 3 * math.sin(x / 9.0) + 2 * math.sin(x / 4.0 + 1)}
    p.paint(hills, 'h')
    near = {(x, y) for x in range(64) for y in range(64) if y >= 33 + 2 * math.sin(x / 7.0 + 2)}
    p.paint(near, 'H')
    field = polygon([(36, 34), (64, 31), (64, 44), (40, 44)])
    for x, y in field:
        p.put(x, y, 'y' if (x + 2 * y) % 5 else 'G')
    p.paint({(x, y) for x in range(64) for y in range(40, 64)}, 'g')
    for x, y in rect(0, 40, 63, 63):
        if noise(x, y, 3) < 0.12:
            p.put(x, y, 'G')
    # The silo and the barn.
    p.shape(rect(4, 16, 10, 42), 'm', edge='d')
    p.paint(ellipse(7.5, 16, 3.5, 2.2), 'm')
    p.paint(line(5, 22, 9, 22) | line(5, 30, 9, 30), 'e')
    roof = polygon([(9, 24), (16, 15), (26, 15), (33, 24)])
    p.shape(roof, 'm', edge='d')
    wall = rect(11, 24, 31, 43)
    p.shape(wall, 'r', shade='R', shade_dir=(1, 0), depth=3)
    for x in range(13, 31, 3):
        p.paint(line(x, 25, x, 42), 'R')
    p.paint(rim(wall), 'e')
    door = rect(16, 31, 26, 43)
    p.paint(door, 'r')
    p.paint(rim(door) | line(16, 31, 26, 43) | line(26, 31, 16, 43), 'e')
    p.paint(rect(19, 18, 23, 22), 'e')
    p.paint(rect(20, 19, 22, 21), 'd')
    # A tree by the barn.
    p.paint(rect(38, 32, 39, 44), 'd')
    p.shape(circle(38.5, 28, 6), 'G', light='H', light_dir=(-1, -1), depth=3)
    # The fence across the front.
    for x in range(0, 64, 5):
        p.paint(rect(x, 45, x + 1, 51), 'e')
        p.put(x + 1, 51, 'd')
    p.paint(line(0, 47, 63, 47) | line(0, 49, 63, 49), 'e')
    # A pond at the front.
    pond = ellipse(44, 57, 12, 4.5)
    p.paint(pond, 'p')
    p.paint(line(38, 56, 42, 56) | line(46, 58, 50, 58), 'c')
    # A path from the barn door.
    p.paint(polygon([(18, 44), (24, 44), (20, 64), (8, 64)]), 'y')
    for x, y in polygon([(18, 44), (24, 44), (20, 64), (8, 64)]):
        if noise(x, y, 5) < 0.15:
            p.put(x, y, 'e')
    return p


PICTURES = [egg, carrot, corn, chick, pumpkin, pig, sheep, cow, rooster, horse, dog, tractor, barn, windmill,
            sunflowers, farm]
