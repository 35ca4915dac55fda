"""Stickers, 256 x 256, and chat boxes, 420 x 260 with a clear middle for two lines of text."""

import math

from shapes import (BUTTER, COCOA, LEAF, LILAC, MINT, PEACH, PINK, RAINBOW, ROSE, SKY, WHITE, Picture,
                    cloud, ellipse_points, face, flower, rounded_points, sparkle, stroke)
from svg import heart_points, star_points

def drawn(draw):
    """A drawing onto a fresh picture, as a function that makes and returns the picture."""
    def make():
        pic = Picture()
        draw(pic)
        return pic
    return make


# -- stickers ---------------------------------------------------------------------------------------


def heart(pic):
    pic.shape(heart_points(128, 128, 96), ROSE)
    pic.shape(ellipse_points(82, 84, 20, 12, n=10, rot=-35), WHITE, line=False, flat=True, opacity=0.6)


def star(pic):
    pts = star_points(128, 136, 110, 52)
    pic.shape([(p[0], p[1]) for p in pts], BUTTER)
    face(pic, 128, 140, 14)


def rainbow(pic):
    for i, c in enumerate(RAINBOW[:5]):
        stroke(pic, ellipse_points(128, 170, 100 - i * 16, 100 - i * 16, n=14, start=180, end=360), c, 16)
    cloud(pic, 46, 178, 30)
    cloud(pic, 210, 178, 30)


def cloud_face(pic):
    cloud(pic, 128, 132, 82, color="#F4F9FD", line="#A9C6DE")
    face(pic, 128, 138, 11)


def daisy(pic):
    flower(pic, 128, 128, 100, PINK, petals=8)
    face(pic, 128, 126, 8)


def cupcake(pic):
    pic.shape([(62, 138, "c"), (194, 138, "c"), (176, 230, "c"), (80, 230, "c")], SKY)
    for x in range(80, 190, 20):
        pic.line([(x, 142), (x - 4 + (x - 128) * 0.15, 226)], "#8FB9D6", width=2)
    puffs = [ellipse_points(cx, cy, r, r * 0.85, n=14) for cx, cy, r in ((86, 126, 36), (128, 106, 46), (170, 126, 36))]
    pic.merged(puffs, PINK)
    pic.ellipse(128, 54, 18, 18, ROSE)
    for x, y, c in ((96, 116, BUTTER), (140, 96, MINT), (160, 130, LILAC), (118, 130, WHITE)):
        pic.shape(ellipse_points(x, y, 8, 3, n=8, rot=30), c, line=False, flat=True)


def ice_cream(pic):
    pic.polygon([(78, 120), (178, 120), (128, 244)], PEACH)
    # waffle lines, clipped to the cone by hand: each runs between the cone's two slanted sides
    for k in (0.25, 0.5, 0.75):
        y = 120 + 124 * k
        half = 50 * (1 - k)
        pic.line([(128 - half, y - 18), (128 + half, y + 4)], "#E2AD84", width=2)
        pic.line([(128 + half, y - 18), (128 - half, y + 4)], "#E2AD84", width=2)
    pic.merged([ellipse_points(100, 112, 40, 36, n=14), ellipse_points(156, 112, 40, 36, n=14),
                ellipse_points(128, 74, 44, 40, n=14)], MINT)
    pic.ellipse(128, 34, 14, 14, ROSE)


def butterfly(pic):
    for side in (1, -1):
        pic.shape(ellipse_points(128 + side * 58, 92, 58, 50, n=14, rot=side * 20), LILAC)
        pic.shape(ellipse_points(128 + side * 48, 170, 40, 36, n=14, rot=-side * 20), PINK)
        pic.dot(128 + side * 64, 90, 14, WHITE, opacity=0.7)
    pic.shape(ellipse_points(128, 130, 12, 62, n=12), COCOA)
    for side in (1, -1):
        pic.line([(128, 72), (128 + side * 14, 40), (128 + side * 28, 30)], "#A77F6C", width=3)


def crown(pic):
    pts = [(40, 190, "c"), (40, 80, "c"), (86, 130, "c"), (128, 60, "c"), (170, 130, "c"), (216, 80, "c"), (216, 190, "c")]
    pic.shape(pts, BUTTER)
    for x, c in ((84, ROSE), (128, SKY), (172, ROSE)):
        pic.ellipse(x, 164, 14, 14, c)
    for x, y in ((40, 76), (128, 54), (216, 76)):
        pic.dot(x, y, 10, BUTTER)


def bow(pic):
    for side in (1, -1):
        pic.shape([(128, 128, "c"), (128 + side * 100, 64), (128 + side * 112, 150), (128, 128, "c")], PINK)
        pic.shape([(128, 128, "c"), (128 + side * 40, 220, "c"), (128 + side * 66, 204, "c")], ROSE)
    pic.ellipse(128, 128, 24, 28, ROSE)


def balloon(pic):
    stroke(pic, [(128, 188), (118, 210), (136, 230), (124, 252)], "#C0A2C8", 3)
    pic.shape(ellipse_points(128, 100, 76, 90, n=18), LILAC)
    pic.polygon([(116, 198), (140, 198), (128, 184)], LILAC)
    pic.shape(ellipse_points(98, 66, 16, 26, n=10, rot=25), WHITE, line=False, flat=True, opacity=0.55)


def strawberry(pic):
    pic.shape([(128, 244, "c"), (40, 120), (70, 72), (128, 66), (186, 72), (216, 120)], ROSE)
    for x, y in ((90, 118), (128, 104), (166, 118), (108, 160), (148, 160), (128, 200), (78, 150), (178, 150)):
        pic.shape(ellipse_points(x, y, 4, 7, n=8), BUTTER, line=False, flat=True)
    for a in (-60, -20, 20, 60):
        r = math.radians(a - 90)
        pic.shape([(128, 76, "c"), (128 + 44 * math.cos(r - 0.3), 76 + 44 * math.sin(r - 0.3)),
                   (128 + 56 * math.cos(r), 76 + 56 * math.sin(r), "c"), (128 + 44 * math.cos(r + 0.3), 76 + 44 * math.sin(r + 0.3))], LEAF)


def moon(pic):
    outer = ellipse_points(128, 128, 100, 100, n=20, start=60, end=300)
    inner = ellipse_points(170, 110, 76, 76, n=14, start=250, end=110)
    pic.shape([(p[0], p[1]) for p in outer] + [(p[0], p[1]) for p in inner], BUTTER)
    pic.line([(58, 122), (70, 132), (82, 122)], "#8C7A5E", width=4)
    pic.dot(72, 158, 10, ROSE, opacity=0.5)
    sparkle(pic, 200, 196, 18, BUTTER)


def kitty(pic):
    for side in (1, -1):
        pic.polygon([(128 + side * 96, 40), (128 + side * 40, 80), (128 + side * 104, 120)], PEACH)
        pic.polygon([(128 + side * 90, 58), (128 + side * 58, 82), (128 + side * 94, 104)], PINK, line=False)
    pic.ellipse(128, 146, 104, 88, PEACH)
    face(pic, 128, 146, 16)
    for side in (1, -1):
        for dy in (-6, 10):
            pic.line([(128 + side * 70, 164 + dy * 0.3), (128 + side * 112, 156 + dy)], "#C9967A", width=2)


# (file stem, drawing); the stem's number fixes the picture's index in its set.
STICKERS = [(stem, drawn(draw)) for stem, draw in [("Sticker_01_heart", heart), ("Sticker_02_star", star), ("Sticker_03_rainbow", rainbow),
            ("Sticker_04_cloud", cloud_face), ("Sticker_05_daisy", daisy), ("Sticker_06_cupcake", cupcake),
            ("Sticker_07_ice_cream", ice_cream), ("Sticker_08_butterfly", butterfly), ("Sticker_09_crown", crown),
            ("Sticker_10_bow", bow), ("Sticker_11_balloon", balloon), ("Sticker_12_strawberry", strawberry),
            ("Sticker_13_moon", moon), ("Sticker_14_kitty", kitty)]]

# -- chat boxes --------------------------------------------------------------------------------------


def speech(color, tail_x, tail_dir):
    def draw(pic):
        body = rounded_points(14, 14, 392, 190, 48)
        tail = [(tail_x - 30, 196, "c"), (tail_x + tail_dir * 20, 250, "c"), (tail_x + 34, 196, "c")]
        pic.merged([body, tail], color)
        pic.shape(ellipse_points(70, 48, 26, 10, n=10, rot=-12), WHITE, line=False, flat=True, opacity=0.6)
    return draw


def thought(pic):
    puffs = [(110, 70, 74, 56), (210, 58, 84, 50), (310, 70, 78, 56), (340, 128, 62, 54), (290, 170, 80, 46),
             (190, 176, 88, 46), (90, 164, 74, 46), (68, 118, 56, 50), (210, 118, 150, 70)]
    pic.merged([ellipse_points(x, y, rx, ry, n=16) for x, y, rx, ry in puffs], "#E6F2FB", line="#A9C6DE")
    pic.ellipse(76, 222, 18, 15, "#E6F2FB", line="#A9C6DE", flat=True)
    pic.ellipse(44, 246, 10, 9, "#E6F2FB", line="#A9C6DE", flat=True)


def scallop(pic):
    pts = []
    rim = ellipse_points(210, 112, 190, 96, n=24)
    for i, p in enumerate(rim):
        cx, cy = 210 + (p[0] - 210) * 1.04, 112 + (p[1] - 112) * 1.06
        pts.append((cx, cy) if i % 2 else (p[0], p[1]))
    tail = [(290, 196, "c"), (340, 252, "c"), (330, 188, "c")]
    pic.merged([pts, tail], LILAC)
    for x, y in ((60, 60), (360, 60), (360, 164)):
        sparkle(pic, x, y, 10)


def note(pic):
    pic.shape([(26, 24, "c"), (394, 16, "c"), (400, 236, "c"), (20, 244, "c")], "#FDF0B8")
    pic.polygon([(170, 4), (250, 4), (252, 38), (168, 38)], "#F7C6D8", line="#E3A3BC", opacity=0.85)
    pic.shape(heart_points(372, 214, 14), ROSE)


def shout(pic):
    pts = []
    n = 22
    for i in range(n):
        a = math.radians(360.0 * i / n)
        k = 1.0 if i % 2 == 0 else 0.86
        pts.append((210 + 200 * k * math.cos(a), 118 + 112 * k * math.sin(a), "c"))
    pic.shape(pts, PEACH)
    pic.shape(ellipse_points(210, 118, 160, 80, n=20), "#FDE3CC", line=False, flat=True)


def dotted(pic):
    body = rounded_points(14, 14, 392, 190, 26)
    tail = [(300, 196, "c"), (368, 250, "c"), (350, 196, "c")]
    pic.merged([body, tail], MINT)
    pic.raw('<rect x="34" y="34" width="352" height="150" rx="14" fill="none" stroke="#FFFFFF" stroke-width="4"'
            ' stroke-dasharray="2 12" stroke-linecap="round"/>')


def heart_box(pic):
    body = rounded_points(14, 14, 392, 190, 90)
    tail = [(170, 196, "c"), (200, 252, "c"), (230, 196, "c")]
    pic.merged([body, tail], PINK)
    for x, y, s in ((44, 30, 14), (380, 180, 12)):
        pic.shape(heart_points(x, y, s), ROSE)


BOX_CHATS = [(stem, drawn(draw)) for stem, draw in [("BoxChat_01_pink", speech(PINK, 90, -1)), ("BoxChat_02_thought", thought),
             ("BoxChat_03_lilac_scallop", scallop), ("BoxChat_04_note", note), ("BoxChat_05_shout", shout),
             ("BoxChat_06_mint_dotted", dotted), ("BoxChat_07_sky", speech(SKY, 320, 1)),
             ("BoxChat_08_heart", heart_box)]]
