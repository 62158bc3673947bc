"""At home: things around the house, then a room by the fire."""

import math

from pixelart import Picture, capsule, circle, ellipse, inner, line, mirrored, noise, polygon, rect, rim, side


def key():
    p = Picture("key", 17, 10, "An old golden key.")
    p.colours("""
k #3a2808 outline
y #ffc83a gold
Y #c8901a gold shade
l #fff0a0 shine
""")
    ring = circle(4.5, 5, 3.8) - circle(4.5, 5, 1.5)
    p.shape(ring, 'y', shade='Y', shade_dir=(1, 1), depth=1)
    p.paint(rect(8, 4, 15, 5), 'y')
    p.paint(rect(8, 5, 15, 5), 'Y')
    p.paint(rect(12, 6, 13, 8) | rect(15, 6, 15, 7), 'Y')
    p.paint({(2, 3), (3, 2)}, 'l')
    p.outline('k')
    return p


def mug():
    p = Picture("mug", 16, 14, "A mug of hot cocoa.")
    p.colours("""
k #2a1410 outline
r #e0483a mug
R #a8302a mug shade
c #8a5030 cocoa
w #ffffff heart and steam
""")
    p.shape(circle(11.5, 8, 3.2) - circle(11.5, 8, 1.4), 'r', shade='R', shade_dir=(1, 0), depth=1)
    body = rect(1, 4, 11, 12)
    p.shape(body, 'r', shade='R', shade_dir=(1, 0), depth=2)
    p.paint(rect(1, 4, 11, 4), 'c')
    p.paint({(5, 7), (7, 7), (4, 8), (5, 8), (6, 8), (7, 8), (8, 8), (5, 9), (6, 9), (7, 9), (6, 10)}, 'w')
    p.outline('k')
    p.paint({(4, 2), (5, 1), (4, 0), (8, 2), (7, 1), (8, 0)}, 'w')
    return p


def candle():
    p = Picture("candle", 11, 19, "A lit candle on a holder.")
    p.colours("""
k #2a1a10 outline
w #fff4e0 wax
W #e0d0b0 wax shade
y #ffd83a flame
o #ff8a1a flame heart
b #4a90d0 holder
""")
    p.paint(ellipse(5.5, 3.5, 2, 3) | {(5, 0)}, 'y')
    p.paint(ellipse(5.5, 4.5, 1, 1.6), 'o')
    p.put(5, 6, 'k')
    p.shape(rect(3, 7, 7, 15), 'w', shade='W', shade_dir=(1, 0), depth=2)
    p.paint({(3, 8), (3, 9)}, 'W')
    p.shape(ellipse(5.5, 16.5, 5, 1.6) | rect(1, 16, 9, 17), 'b')
    p.outline('k')
    return p


def book():
    p = Picture("book", 17, 15, "A storybook, open.")
    p.colours("""
k #1e1420 outline
w #fffaf0 pages
W #d8d0c0 page shade
g #8a8a98 lines of text
r #3a6ad0 cover
R #c8302a bookmark
""")
    p.shape(polygon([(0.5, 3), (8.5, 4), (16.5, 3), (16.5, 14), (8.5, 14.5), (0.5, 14)]), 'r')
    left = polygon([(1.5, 2), (8, 3), (8, 13), (1.5, 12.5)])
    right = polygon([(9, 3), (15.5, 2), (15.5, 12.5), (9, 13)])
    p.shape(left, 'w', shade='W', shade_dir=(1, 0), depth=1)
    p.shape(right, 'w', shade='W', shade_dir=(-1, 0), depth=1)
    for y in (5, 7, 9, 11):
        p.paint({(x, y) for x in range(3, 7)} | {(x, y) for x in range(10, 14)}, 'g')
    p.paint(rect(12, 13, 13, 14) | {(12, 15)}, 'R')
    p.outline('k')
    return p


def lamp():
    p = Picture("lamp", 15, 21, "A table lamp, switched on.")
    p.colours("""
k #2a1e10 outline
s #ffd880 shade
S #e8a848 shade folds
l #fff4c0 glow
b #6a8a5a base
B #4a6a3a base shade
""")
    shade_cells = polygon([(3.5, 1), (11.5, 1), (14.5, 10), (0.5, 10)])
    p.shape(shade_cells, 's', shade='S', shade_dir=(1, 0), light='l', light_dir=(-1, 0), depth=2)
    p.paint(rect(7, 11, 7, 15), 'B')
    p.shape(ellipse(7.5, 15.5, 3, 2), 'b', shade='B', shade_dir=(1, 0), depth=1)
    p.shape(rect(3, 17, 11, 19), 'b', shade='B', shade_dir=(0, 1), depth=1)
    p.paint({(x, 10) for x in range(1, 14) if x % 2}, 'l')
    p.outline('k')
    return p


def teapot():
    p = Picture("teapot", 21, 17, "A blue teapot with white dots.")
    p.colours("""
k #101a2a outline
b #4a8ae0 pot
B #2e5ab0 pot shade
l #9ac4ff shine
w #ffffff dots
y #f0c040 knob
""")
    p.shape(polygon([(15, 9), (19.5, 4), (20, 5.5), (17, 12)]), 'b', shade='B', shade_dir=(1, 0), depth=1)
    p.shape(circle(3, 9.5, 3.2) - circle(3, 9.5, 1.3), 'b', shade='B', shade_dir=(-1, 0), depth=1)
    body = ellipse(10, 10.5, 7, 5.5)
    p.shape(body, 'b', shade='B', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=2)
    p.shape(ellipse(10, 5, 4.5, 1.4), 'B')
    p.shape(circle(10, 3, 1.5), 'y')
    for x, y in ((7, 9), (11, 8), (13, 11), (8, 12), (10, 14), (15, 13)):
        p.put(x, y, 'w')
    p.shape(rect(6, 15, 14, 16), 'B')
    p.outline('k')
    return p


def alarmclock():
    p = Picture("alarmclock", 19, 21, "A red alarm clock with two bells.")
    p.colours("""
k #2a0e0e outline
r #e0302a case
R #a81e1a case shade
w #fff8f0 dial
W #d8d0c8 dial shade
b #1e1a1a hands and numbers
y #f0c040 bells and feet
""")
    for flip in (False, True):
        bell = ellipse(3.5, 3.5, 3, 2.6) - rect(0, 4, 19, 21)
        bell |= rect(1, 4, 6, 4)
        if flip:
            bell = mirrored(bell, 19)
        p.shape(bell, 'y')
    p.paint(line(5, 17, 3, 19) | line(13, 17, 15, 19), 'y')
    face = circle(9.5, 11, 7.8)
    p.shape(face, 'r', shade='R', shade_dir=(1, 1), depth=2)
    dial = circle(9.5, 11, 5.8)
    p.shape(dial, 'w', shade='W', shade_dir=(1, 1), depth=1)
    p.paint(line(9, 7, 9, 11) | line(9, 11, 12, 12), 'b')
    p.paint({(9, 6), (14, 11), (9, 15), (4, 11)}, 'b')
    p.outline('k')
    return p


def teddybear():
    p = Picture("teddybear", 21, 23, "A brown teddy bear with a bow.")
    p.colours("""
k #22140a outline
b #b07840 fur
B #8a5a2a fur shade
t #e8c090 muzzle and paws
n #2a1a10 nose and eyes
r #e03a5a bow
R #a8203a bow shade
""")
    for cx in (4, 17):
        p.shape(circle(cx, 3.5, 2.8), 'b')
        p.paint(circle(cx, 3.5, 1.2), 't')
    p.shape(circle(3, 14, 2.6) | circle(18, 14, 2.6), 'b', shade='B', shade_dir=(0, 1), depth=1)
    p.shape(circle(6, 20, 3) | circle(15, 20, 3), 'b')
    p.paint(circle(6, 20.5, 1.5) | circle(15, 20.5, 1.5), 't')
    body = ellipse(10.5, 16.5, 6, 5.5)
    p.shape(body, 'b', shade='B', shade_dir=(1, 1), depth=2)
    p.paint(ellipse(10.5, 17, 3.5, 3.2), 't')
    head = circle(10.5, 7.5, 6)
    p.shape(head, 'b', shade='B', shade_dir=(1, 1), depth=1)
    p.shape(ellipse(10.5, 9.8, 2.8, 2.2), 't')
    p.paint({(10, 9), (11, 9), (10, 10)} - {(10, 10)}, 'n')
    p.paint({(8, 6), (13, 6)}, 'n')
    p.shape(polygon([(7, 11.5), (10.5, 13), (14, 11.5), (14, 15), (10.5, 13.5), (7, 15)]), 'r', shade='R',
            shade_dir=(0, 1), depth=1)
    p.outline('k')
    return p


def robot():
    p = Picture("robot", 19, 25, "A tin toy robot.")
    p.colours("""
k #14161e outline
m #a8b4c8 metal
M #7a8498 metal shade
l #e0e8f4 shine
r #e8403a buttons and antenna
y #ffd83a eyes
b #3a8ad8 chest panel
g #5ac86a light
""")
    p.paint(line(9, 1, 9, 3), 'M')
    p.paint(circle(9.5, 1, 1.2), 'r')
    head = rect(4, 4, 14, 10)
    p.shape(head, 'm', shade='M', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=1)
    p.paint(rect(6, 6, 7, 7) | rect(11, 6, 12, 7), 'y')
    p.paint(line(7, 9, 11, 9), 'M')
    p.paint(rect(2, 6, 3, 8) | rect(15, 6, 16, 8), 'M')
    body = rect(3, 12, 15, 20)
    p.shape(body, 'm', shade='M', shade_dir=(1, 1), depth=2)
    p.paint(rect(8, 11, 10, 11), 'M')
    p.shape(rect(6, 14, 12, 17), 'b')
    p.paint({(7, 15), (9, 15), (11, 15)}, 'g')
    p.paint({(8, 16), (10, 16)}, 'r')
    p.shape(rect(0, 12, 2, 18) | rect(16, 12, 18, 18), 'M')
    p.paint(rect(5, 21, 7, 24) | rect(11, 21, 13, 24), 'M')
    p.outline('k')
    return p


def guitar():
    p = Picture("guitar", 16, 33, "An acoustic guitar.")
    p.colours("""
k #1e1008 outline
w #e8a04a body
W #c07830 body shade
l #ffc87a body light
n #6a3a1a neck
d #2a1a10 sound hole
s #e8e8e8 strings
y #d8d0a0 pegs and bridge
""")
    p.paint(rect(6, 0, 9, 4), 'n')
    p.paint({(5, 1), (5, 3), (10, 1), (10, 3)}, 'y')
    p.paint(rect(7, 4, 8, 16), 'n')
    body = ellipse(8, 19, 5.2, 4.5) | ellipse(8, 26.5, 7, 5.5)
    p.shape(body, 'w', shade='W', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=2)
    p.shape(circle(8, 21.5, 2.2), 'd')
    p.shape(rect(5, 27, 10, 28), 'y')
    p.paint({(7, y) for y in range(4, 27)} - circle(8, 21.5, 2.2) - rect(5, 27, 10, 28), 's')
    p.paint({(8, y) for y in range(5, 27, 2)} - circle(8, 21.5, 2.2), 'n')
    p.outline('k')
    return p


def armchair():
    p = Picture("armchair", 25, 23, "A green velvet armchair.")
    p.colours("""
k #101a14 outline
g #4aa070 velvet
G #2e7050 velvet shade
l #7ad0a0 velvet light
c #3a8a60 cushion
w #6a4020 legs
W #4a2810 leg shade
b #f0c040 buttons
""")
    back = polygon([(4, 12), (4, 3), (8, 0.8), (17, 0.8), (21, 3), (21, 12)])
    p.shape(back, 'g', shade='G', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=2)
    for x, y in ((8, 5), (12, 4), (16, 5), (10, 8), (14, 8)):
        p.put(x, y, 'b')
    p.shape(rect(4, 12, 21, 15), 'c', shade='G', shade_dir=(0, 1), depth=1)
    p.shape(rect(3, 15, 22, 19), 'g', shade='G', shade_dir=(0, 1), depth=2)
    for cx in (3, 21):
        arm = capsule(cx + 0.5, 9, cx + 0.5, 17, 2.6)
        p.shape(arm, 'g', shade='G', shade_dir=(1, 0), light='l', light_dir=(-1, 0), depth=1)
    p.paint(rect(3, 20, 4, 22) | rect(20, 20, 21, 22), 'w')
    p.paint({(4, 22), (21, 22)}, 'W')
    p.outline('k')
    return p


def radio():
    p = Picture("radio", 27, 21, "An old wooden radio with a dial.")
    p.colours("""
k #1e1208 outline
w #a8642e wood
W #7a4218 wood shade
l #d08a4a wood light
c #e8d8b0 cloth
C #c0a880 cloth lines
y #ffd060 dial
r #e0402a pointer
g #8a8a8a knobs
""")
    p.paint(line(20, 0, 23, 4), 'g')
    body = polygon([(1, 6), (4, 3.5), (23, 3.5), (26, 6), (26, 20), (1, 20)])
    p.shape(body, 'w', shade='W', shade_dir=(1, 1), light='l', light_dir=(-1, -1), depth=2)
    grille = ellipse(9.5, 12, 6, 6) & rect(3, 6, 16, 18)
    p.shape(grille, 'c')
    for y in range(8, 18, 2):
        p.paint({(x, y) for x, y2 in grille if y2 == y} & inner(grille), 'C')
    p.shape(rect(18, 7, 24, 11), 'y')
    p.paint(line(19, 9, 23, 9), 'W')
    p.paint(line(21, 8, 21, 10), 'r')
    p.shape(circle(19.5, 15.5, 1.8) | circle(23.5, 15.5, 1.8), 'g')
    p.outline('k')
    return p


def fishbowl():
    p = Picture("fishbowl", 25, 25, "A goldfish in a round bowl with a plant.")
    p.colours("""
k #101a2a outline
g #c8ecff glass
G #8ad0f0 water
b #5ab4e8 water shade
o #ff8a1a goldfish
O #e05a0a fin
w #ffffff shine
p #4ab84a plant
s #e8c080 pebbles
S #b89050 pebble shade
""")
    bowl = circle(12.5, 13.5, 11)
    p.shape(bowl, 'g')
    water = bowl & rect(0, 7, 25, 25)
    p.paint(inner(water), 'G')
    p.paint(side(inner(water), 1, 1, 3) & inner(water), 'b')
    p.paint(rect(6, 1, 18, 3), 'g')
    p.paint(rim(rect(6, 1, 18, 3)), 'k')
    for x, y in ellipse(12.5, 22.5, 8, 2.5) & inner(bowl):
        p.put(x, y, 's' if (x + y) % 2 else 'S')
    for x0 in (6, 8):
        for y in range(13, 22):
            p.put(int(x0 + math.sin(y / 1.6)), y, 'p')
    p.shape(ellipse(14, 13.5, 3.5, 2.5), 'o')
    p.shape(polygon([(17, 13.5), (20.5, 11), (20.5, 16)]), 'O')
    p.paint(polygon([(13, 11.5), (14.5, 9.5), (15.5, 11.5)]), 'O')
    p.put(12, 13, 'k')
    p.paint({(5, 7), (4, 9), (4, 10), (5, 8)} & bowl, 'w')
    p.paint({(16, 8), (17, 6), (18, 4)} - set(), 'w')
    p.outline('k')
    return p


def sofacat():
    p = Picture("sofacat", 33, 25, "A ginger cat asleep on a red sofa.")
    p.colours("""
k #1e0e10 outline
r #c8383a sofa
R #962428 sofa shade
l #e86a60 sofa light
o #f09a40 cat
O #c06a20 cat stripes
w #fff0d8 cat chest
p #f4a0b0 ears
c #f0d070 cushion
C #c8a040 cushion shade
b #5a3418 legs
""")
    back = rect(4, 5, 28, 14)
    p.shape(back, 'r', shade='R', shade_dir=(0, 1), light='l', light_dir=(0, -1), depth=2)
    p.paint(line(16, 6, 16, 13), 'R')
    p.shape(rect(3, 14, 29, 19), 'r', shade='R', shade_dir=(0, 1), depth=2)
    for cx in (3, 29):
        p.shape(capsule(cx + 0.5, 11, cx + 0.5, 19, 3), 'r', shade='R', shade_dir=(0, 1), light='l',
                light_dir=(0, -1), depth=1)
    p.paint(rect(4, 21, 5, 23) | rect(27, 21, 28, 23), 'b')
    p.shape(polygon([(22, 6), (27, 7), (27.5, 13), (22, 13.5)]), 'c', shade='C', shade_dir=(1, 1), depth=1)
    cat = ellipse(14, 12.5, 7, 3.2)
    p.shape(cat, 'o', shade='O', shade_dir=(0, 1), depth=1)
    for x in (11, 14, 17):
        p.paint({(x, 10), (x, 11)}, 'O')
    p.shape(capsule(8, 14, 19, 14.5, 1.1), 'o')
    head = circle(21, 11, 3.2)
    p.shape(head, 'o')
    p.paint(polygon([(18.5, 9), (18.5, 6), (20.5, 8)]) | polygon([(21.5, 8), (23.5, 6), (23.5, 9)]), 'o')
    p.paint({(19, 8), (23, 8)}, 'p')
    p.paint({(19, 11), (20, 11), (22, 11), (23, 11)}, 'k')
    p.paint({(21, 12), (21, 13)} - {(21, 13)}, 'p')
    p.paint(ellipse(21, 13.5, 1.5, 0.8), 'w')
    p.outline('k')
    return p


def bookshelf():
    p = Picture("bookshelf", 32, 37, "A bookshelf full of books, with a plant on top.")
    p.colours("""
k #140c08 outline
w #8a5a30 shelf
W #5a3818 shelf shade
r #d8403a red books
b #3a70d0 blue books
g #4aa060 green books
y #f0c040 yellow books
p #9a5ad0 purple books
c #e8e0d0 pages and vase
l #5ab84a leaves
L #3a8a3a leaf shade
""")
    for cx, cy in ((16, 3), (12, 5), (20, 5), (14, 1.8), (18.5, 2)):
        p.shape(ellipse(cx, cy, 3, 1.8), 'l', shade='L', shade_dir=(0, 1), depth=1)
    p.shape(rect(13, 6, 18, 9), 'c')
    case = rect(1, 10, 30, 36)
    p.shape(case, 'w', shade='W', shade_dir=(0, 1), depth=1)
    p.paint(rect(3, 12, 28, 34), 'W')
    for y in (18, 26):
        p.paint(rect(2, y, 29, y + 1), 'w')
    palette = 'rbgyprbygp'
    for shelf, (top, bottom) in enumerate(((12, 17), (20, 25), (28, 34))):
        x = 3
        i = shelf * 3
        while x < 28:
            width = 2 + (i * 7 + shelf) % 2
            height = bottom - top + 1 - (i * 5 + shelf) % 3
            colour = palette[i % len(palette)]
            if shelf == 1 and 19 <= x <= 22:
                p.paint(polygon([(x, bottom + 1), (x + 3, bottom + 1), (x + 7, top + 1), (x + 5, top + 0.2)]), colour)
                x += 6
                i += 1
                continue
            p.paint(rect(x, bottom - height + 1, x + width - 1, bottom), colour)
            p.paint(rect(x, bottom - height + 2, x + width - 1, bottom - height + 2), 'c')
            x += width + (1 if i % 4 == 3 else 0)
            i += 1
    p.outline('k')
    return p


def fireside():
    p = Picture("fireside", 64, 64, "A room by the fire on a winter night: a cat on the rug, a lamp and a snowy window.")
    p.colours("""
a #8a5a7a wallpaper
A #704a66 wallpaper stripes
n #1e2a5a night sky
w #ffffff snow
s #b8a090 stone
S #8a7464 stone shade
d #2a1a1a hearth
f #ffd040 flames
F #ff7a1a flames
r #c83a3a rug
R #e8b040 rug border
o #6a3e20 wood
O #4a2812 wood shade
g #4aa060 armchair
G #2e7050 armchair shade
y #fff0a0 lamp glow
""")
    p.fill('a')
    for x in range(0, 64, 6):
        p.paint(rect(x, 0, x + 1, 45), 'A')
    # Floor boards.
    p.paint(rect(0, 46, 63, 63), 'o')
    for y in (50, 55, 60):
        p.paint(line(0, y, 63, y), 'O')
    for y0, x0 in ((46, 10), (50, 30), (55, 6), (60, 40), (46, 50), (55, 52)):
        p.paint(line(x0, y0, x0, y0 + 4), 'O')
    # A window with the snowy night.
    p.shape(rect(4, 6, 21, 28), 'n', edge='o')
    p.paint(line(12, 7, 12, 27) | line(13, 7, 13, 27) | line(5, 17, 20, 17), 'o')
    for x, y in rect(5, 7, 20, 27):
        if p.get(x, y) == 'n' and noise(x, y, 12) < 0.12:
            p.put(x, y, 'w')
    p.paint(rect(5, 25, 11, 27) | rect(14, 25, 20, 27), 'w')
    p.paint(rect(3, 28, 22, 29), 'O')
    # The fireplace.
    p.shape(rect(28, 10, 58, 13), 'o', shade='O', shade_dir=(0, 1), depth=1)
    chimney = rect(30, 14, 56, 46)
    for x, y in chimney:
        p.put(x, y, 'S' if (y % 4 == 0 or (x + (y // 4) * 3) % 7 == 0) else 's')
    hearth = rect(36, 24, 50, 46) | ellipse(43, 24, 7, 4)
    p.paint(hearth, 'd')
    p.paint(rect(37, 42, 49, 43), 'O')
    flames = polygon([(37, 42), (39, 32), (41, 37), (43, 28), (45, 36), (47, 31), (49, 42)])
    p.paint(flames, 'F')
    p.paint(polygon([(39, 42), (41, 36), (43, 33), (45, 38), (47, 42)]), 'f')
    # A candle and a clock on the mantel.
    p.paint(rect(33, 5, 34, 9), 'w')
    p.paint({(33, 4), (33, 3)}, 'f')
    p.shape(rect(46, 4, 52, 9), 'o')
    p.paint(rect(47, 5, 51, 8), 'w')
    p.paint({(49, 6), (49, 7), (50, 7)}, 'd')
    # The rug and the cat on it.
    rug = ellipse(34, 56, 16, 5)
    p.paint(rug, 'R')
    p.paint(ellipse(34, 56, 13.5, 3.6), 'r')
    p.paint({(x, 56) for x in range(23, 46) if x % 3 == 0}, 'R')
    cat = ellipse(38, 52, 5, 2.5)
    p.paint(cat, 'd')
    p.paint(circle(43, 50.5, 2), 'd')
    p.paint({(42, 48), (44, 48)}, 'd')
    p.paint(capsule(33, 53, 30, 54.5, 0.8), 'd')
    p.paint({(42, 50), (44, 50)}, 'f')
    # An armchair and a floor lamp on the left.
    p.shape(rect(2, 34, 18, 52), 'g', shade='G', shade_dir=(1, 0), depth=3)
    p.shape(rect(0, 42, 4, 54), 'G')
    p.shape(rect(16, 42, 20, 54), 'G')
    p.shape(rect(3, 44, 17, 47), 'g')
    p.paint(rect(2, 55, 3, 57) | rect(17, 55, 18, 57), 'O')
    p.paint(line(24, 14, 24, 55) | rect(22, 56, 26, 57), 'O')
    p.paint(polygon([(20, 8), (28, 8), (30, 15), (18, 15)]), 'y')
    p.paint(rim(polygon([(20, 8), (28, 8), (30, 15), (18, 15)])), 'R')
    return p


PICTURES = [key, candle, mug, book, lamp, teapot, alarmclock, guitar, robot, teddybear, fishbowl, armchair, radio,
            sofacat, bookshelf, fireside]
