"""Full-screen backgrounds, 720 x 1280. The lower third stays calm: the dolls stand there."""

import math
import random

from shapes import (BUTTER, COCOA, CREAM, LEAF, LILAC, MINT, PEACH, PINK, RAINBOW, ROSE, SKY, WHITE, Picture,
                    cloud, ellipse_points, flower, rect_points, rounded_points, sky, sparkle, stroke)
from svg import heart_points, star_points

W, H = 720, 1280


def hill(pic, y, amp, color, phase=0.0, waves=1.5, line=None):
    pts = [(0, H, "c")]
    for i in range(13):
        x = W * i / 12
        pts.append((x, y - amp * math.sin(phase + waves * math.pi * i / 12)))
    pts.append((W, H, "c"))
    pts[1] = pts[1] + ("c",)
    pts[-2] = pts[-2] + ("c",)
    pic.shape(pts, color, line=line)


def bedroom():
    pic = Picture()
    sky(pic, "#FDEAF1", "#F7D3E0", h=930)
    for x in range(30, W, 90):
        pic.raw('<rect x="%d" y="0" width="36" height="930" fill="#FFFFFF" opacity="0.28"/>' % x)
    # window with curtains
    pic.shape(rounded_points(170, 170, 380, 420, 24), CREAM)
    pic.raw('<rect x="196" y="196" width="328" height="368" rx="12" fill="%s"/>' % pic.grad("#CFE8F7", "#EAF5FC"))
    cloud(pic, 300, 300, 48)
    cloud(pic, 440, 440, 36)
    pic.polygon(rect_points(352, 196, 16, 368), CREAM)
    pic.polygon(rect_points(196, 372, 328, 16), CREAM)
    for side in (1, -1):
        x0 = 360 - side * 230
        pts = [(x0 - side * 40, 130, "c"), (x0 + side * 70, 130, "c"), (x0 + side * 48, 330), (x0 + side * 80, 520),
               (x0 + side * 40, 660, "c"), (x0 - side * 40, 660, "c")]
        pic.shape(pts, PINK)
        for k in (0.3, 0.6):
            pic.line([(x0 + side * 70 * k, 150), (x0 + side * 60 * k, 640)], "#E79DB6", width=2)
    pic.shape(rounded_points(110, 112, 500, 30, 14), COCOA)
    # shelf with books and a plant
    pic.shape(rounded_points(440, 700, 220, 18, 8), "#E8C6A6")
    for i, c in enumerate([LILAC, MINT, BUTTER, SKY]):
        pic.shape(rounded_points(460 + i * 30, 618 - (i % 2) * 14, 26, 82 + (i % 2) * 14, 5), c)
    pic.shape([(590, 700, "c"), (640, 700, "c"), (632, 652, "c"), (598, 652, "c")], PEACH)
    for dx, dy in ((-18, -30), (0, -44), (18, -30)):
        pic.ellipse(615 + dx, 640 + dy, 14, 24, LEAF)
    # framed heart
    pic.shape(rounded_points(70, 640, 150, 130, 14), CREAM)
    pic.shape(heart_points(145, 708, 36), ROSE)
    # floor and rug
    pic.polygon(rect_points(0, 930, W, 350), "#EED3B8", flat=False)
    for y in (1010, 1100, 1190):
        pic.line([(0, y), (W, y)], "#D9B796", width=2)
    for i, y in enumerate((930, 1010, 1100, 1190)):
        for x in range(80 + (i % 2) * 110, W, 220):
            pic.line([(x, y + 4), (x, y + 84)], "#D9B796", width=2)
    pic.polygon(rect_points(0, 918, W, 20), "#FFF3EA")
    pic.ellipse(360, 1130, 300, 86, LILAC, flat=True)
    pic.ellipse(360, 1130, 240, 62, "#E6DBF7", flat=True)
    for a in range(0, 360, 30):
        r = math.radians(a)
        pic.dot(360 + 270 * math.cos(r), 1130 + 76 * math.sin(r), 6, WHITE)
    return pic


def garden():
    pic = Picture()
    sky(pic, "#D9EFFA", "#F3FAFD")
    pic.ellipse(600, 150, 70, 70, BUTTER)
    for a in range(0, 360, 30):
        r = math.radians(a)
        stroke(pic, [(600 + 90 * math.cos(r), 150 + 90 * math.sin(r)), (600 + 115 * math.cos(r), 150 + 115 * math.sin(r))],
               "#F6D77A", 8)
    cloud(pic, 170, 200, 60)
    cloud(pic, 420, 330, 42)
    hill(pic, 760, 60, "#CFEBCB", phase=0.4)
    hill(pic, 880, 45, "#B9E0AE", phase=2.0, waves=2)
    # picket fence
    for x in range(10, W, 60):
        pic.polygon([(x, 900), (x + 20, 880), (x + 40, 900), (x + 40, 1010), (x, 1010)], CREAM)
    pic.polygon(rect_points(0, 930, W, 16), CREAM)
    pic.polygon(rect_points(0, 975, W, 16), CREAM)
    hill(pic, 1000, 14, LEAF, phase=1.0, waves=3)
    rng = random.Random(7)
    colours = [ROSE, PINK, LILAC, BUTTER, WHITE, PEACH]
    for i in range(14):
        x, y = rng.uniform(30, 690), rng.uniform(1030, 1250)
        stroke(pic, [(x, y), (x, y + 40)], "#86C27A", 5)
        flower(pic, x, y, rng.uniform(18, 26), colours[i % len(colours)], rot=rng.uniform(0, 72))
    for x, c in ((90, ROSE), (150, LILAC), (600, PINK), (660, BUTTER)):
        stroke(pic, [(x, 870), (x, 960)], "#86C27A", 6)
        pic.shape([(x - 20, 850, "c"), (x - 10, 870), (x, 850, "c"), (x + 10, 870), (x + 20, 850, "c"), (x + 18, 880),
                   (x, 896), (x - 18, 880)], c)
    return pic


def beach():
    pic = Picture()
    sky(pic, "#CDEAF8", "#FCE9DE", h=700)
    pic.ellipse(360, 640, 120, 120, "#FBD9A0")
    cloud(pic, 150, 220, 52)
    cloud(pic, 560, 160, 40)
    for x, y, k in ((200, 380, 1.0), (260, 330, 0.7), (480, 420, 0.85)):
        stroke(pic, [(x - 22 * k, y - 6 * k), (x - 10 * k, y - 12 * k), (x, y), (x + 10 * k, y - 12 * k), (x + 22 * k, y - 6 * k)],
               "#9AA9C4", 4)
    sky(pic, "#A9DCEB", "#8ECFE2", y=620, h=360)
    for y in (680, 760, 840, 920):
        for x in range(-40 + (y // 80 % 2) * 60, W, 120):
            stroke(pic, [(x, y), (x + 25, y - 10), (x + 50, y)], WHITE, 4, opacity=0.8)
    # a little sailing boat far out
    pic.polygon([(120, 690), (120, 590), (176, 690)], WHITE, line="#A9C6DE")
    pic.polygon([(112, 690), (108, 606), (70, 690)], PINK)
    pic.shape([(56, 694, "c"), (192, 694, "c"), (172, 720, "c"), (76, 720, "c")], PEACH)
    pts = [(0, H, "c"), (0, 930, "c")]
    for i in range(1, 12):
        pts.append((W * i / 12, 930 - 22 * math.sin(i * 1.3)))
    pts += [(W, 930, "c"), (W, H, "c")]
    pic.shape(pts, "#F8E3BD")
    # umbrella: a dome of six stripes whose ribs curve from the tip down to a scalloped rim
    stroke(pic, [(560, 1170), (500, 800)], "#B98F7A", 10)
    cx, cy, rx, ry = 500, 830, 180, 120

    def rib(t):
        return [(cx + t * rx * math.sin(u * math.pi / 20), cy - ry * math.cos(u * math.pi / 20)) for u in range(11)]

    ribs = [rib(-1 + 2 * j / 6) for j in range(7)]
    for j in range(6):
        colour = ROSE if j % 2 == 0 else WHITE
        a, b = ribs[j][-1], ribs[j + 1][-1]
        scallop = ((a[0] + b[0]) / 2, cy + 18)
        pts = [(p[0], p[1]) for p in ribs[j]] + [(a[0], a[1], "c"), scallop, (b[0], b[1], "c")] + \
            [(p[0], p[1]) for p in reversed(ribs[j + 1])]
        pts[0] = pts[0] + ("c",)
        pts[-1] = pts[-1] + ("c",)
        pic.shape(pts, colour, line="#D9849F", flat=True)
    pic.dot(cx, cy - ry, 9, BUTTER)
    # starfish and shells
    pic.shape(star_points(160, 1130, 48, 22), PEACH)
    for dx, dy in ((0, -18), (14, 6), (-14, 6)):
        pic.dot(160 + dx * 0.8, 1130 + dy * 0.8, 3, "#E9A57A")
    for x, y, c in ((300, 1200, PINK), (640, 1220, LILAC), (80, 1000, BUTTER)):
        pic.shape([(x - 26, y + 12, "c"), (x - 22, y - 12), (x, y - 24), (x + 22, y - 12), (x + 26, y + 12, "c")], c)
        for k in (-14, 0, 14):
            pic.line([(x + k * 0.3, y + 10), (x + k, y - 14)], "#C98FA8", width=2)
    return pic


def night_sky():
    pic = Picture()
    sky(pic, "#4B5596", "#9C8FD0")
    rng = random.Random(3)
    for _ in range(46):
        pic.dot(rng.uniform(0, W), rng.uniform(0, 900), rng.uniform(1.5, 3.5), WHITE, opacity=rng.uniform(0.5, 0.9))
    for x, y, r in ((110, 160, 24), (300, 300, 16), (620, 420, 20), (200, 560, 14), (480, 120, 14)):
        pic.shape(star_points(x, y, r, r * 0.45), BUTTER)
    pic.ellipse(520, 250, 92, 92, "#FCF1C8")
    for dx, dy, r in ((-30, -20, 16), (25, 30, 12), (30, -35, 9)):
        pic.ellipse(520 + dx, 250 + dy, r, r, "#EFE0A8", flat=True, line=False)
    cloud(pic, 420, 360, 40, color="#B7AEE0", line="#8E84C4")
    hill(pic, 880, 70, "#7B73B9", phase=0.3, line="#5E579E")
    hill(pic, 1010, 50, "#6A64AA", phase=2.4, waves=2, line="#4F4A8E")
    # a little house with lit windows
    pic.polygon([(130, 1010), (130, 930), (190, 880), (250, 930), (250, 1010)], "#8F86C8")
    for x in (150, 205):
        pic.polygon(rect_points(x, 945, 28, 28), "#FBE7A6")
    rng = random.Random(9)
    for _ in range(12):
        x, y = rng.uniform(20, 700), rng.uniform(1040, 1250)
        pic.dot(x, y, 9, "#FCEFA8", opacity=0.3)
        pic.dot(x, y, 3.5, "#FFF8D6")
    return pic


def blossom_park():
    pic = Picture()
    sky(pic, "#FCEAF1", "#E6F2FB")
    cloud(pic, 560, 170, 46)
    hill(pic, 840, 30, "#D8EFCB", phase=1.0)
    pts = [(250, H, "c"), (330, 840, "c"), (390, 840, "c"), (470, H, "c")]
    pic.shape(pts, "#F6E7D2")
    for cx, top, s in ((120, 380, 1.0), (600, 440, 0.85)):
        stroke(pic, [(cx, 900), (cx + 8 * s, 700), (cx - 10 * s, top + 120)], "#B98F7A", 34 * s)
        stroke(pic, [(cx + 4, 760), (cx + 60 * s, 660)], "#B98F7A", 16 * s)
        puffs = [(-120, 40, 100), (0, 0, 130), (120, 50, 100), (-60, 130, 110), (70, 140, 105), (0, 80, 120)]
        shapes = [ellipse_points(cx + dx * s, top + dy * s, r * s, r * s * 0.82, n=16) for dx, dy, r in puffs]
        pic.merged(shapes, PINK)
        rng = random.Random(cx)
        for _ in range(10):
            flower(pic, cx + rng.uniform(-160, 160) * s, top + rng.uniform(-60, 200) * s, 12 * s, WHITE, centre=ROSE)
    rng = random.Random(5)
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(80, 1250)
        pic.shape(ellipse_points(x, y, 9, 5, n=8, rot=rng.uniform(0, 180)), "#F8C7D8", line="#E8A3BC", width=1.5)
    # bench
    for x in (250, 460):
        pic.polygon(rect_points(x, 1000, 14, 70), COCOA)
    for y in (930, 960, 995):
        pic.shape(rounded_points(225, y, 270, 18, 8), "#E8C6A6")
    return pic


def winter():
    pic = Picture()
    sky(pic, "#D6E7F7", "#F4F8FD")
    hill(pic, 760, 60, "#E9F1FA", phase=0.6, line="#B6C9DE")
    for x, base, s in ((90, 860, 1.0), (210, 820, 0.75), (560, 840, 0.9), (660, 880, 1.1)):
        for k, (w, h) in enumerate(((110, 110), (90, 100), (66, 90))):
            y = base - k * 70 * s
            pic.polygon([(x - w * s, y), (x, y - h * s), (x + w * s, y)], "#A9D4BF")
            pic.shape([(x - w * s * 0.35, y - h * s * 0.62, "c"), (x, y - h * s, "c"), (x + w * s * 0.35, y - h * s * 0.62, "c"),
                       (x + w * s * 0.12, y - h * s * 0.55), (x - w * s * 0.12, y - h * s * 0.55)], WHITE, line="#B6C9DE")
        pic.polygon(rect_points(x - 12 * s, base, 24 * s, 40 * s), COCOA)
    hill(pic, 960, 36, WHITE, phase=2.2, waves=2, line="#B6C9DE")
    # snowman
    pic.ellipse(360, 880, 70, 64, WHITE, line="#B6C9DE")
    pic.ellipse(360, 790, 50, 46, WHITE, line="#B6C9DE")
    pic.dot(345, 780, 5, "#6B6F8F")
    pic.dot(375, 780, 5, "#6B6F8F")
    pic.polygon([(360, 792), (392, 800), (360, 804)], PEACH)
    pic.shape(rounded_points(316, 820, 88, 18, 8), ROSE)
    pic.polygon(rect_points(340, 706, 40, 40), "#8F86C8")
    pic.polygon(rect_points(328, 740, 64, 10), "#8F86C8")
    for x, y, rx in ((140, 1120, 150), (560, 1060, 130), (420, 1220, 170)):
        pic.ellipse(x + 20, y + 6, rx, 20, "#DCE8F5", flat=True, line=False)
        pic.shape(ellipse_points(x, y, rx * 0.9, 62, n=16, start=180, end=360), WHITE, line="#B6C9DE")
    rng = random.Random(11)
    for _ in range(60):
        pic.dot(rng.uniform(0, W), rng.uniform(0, 1260), rng.uniform(3, 7), WHITE, opacity=0.9)
    return pic


def rainbow_sky():
    pic = Picture()
    sky(pic, "#E7DDF8", "#FDE6EF")
    for i, c in enumerate(RAINBOW):
        r = 330 - i * 34
        stroke(pic, ellipse_points(360, 760, r, r, n=18, start=180, end=360), c, 32)
    cloud(pic, 80, 740, 80)
    cloud(pic, 650, 740, 80)
    cloud(pic, 360, 260, 46)
    for x, y, r in ((120, 200, 22), (600, 330, 18), (220, 420, 14), (520, 560, 16), (640, 140, 12)):
        sparkle(pic, x, y, r)
    pts = [(0, H, "c"), (0, 980, "c")]
    for i in range(1, 12):
        pts.append((W * i / 12, 980 - 26 * math.sin(i * 0.9)))
    pts += [(W, 980, "c"), (W, H, "c")]
    pic.shape(pts, "#FFFFFF", line="#D9CDEB")
    for x, y, c in ((120, 1100, PINK), (600, 1150, SKY), (360, 1220, BUTTER), (480, 1060, MINT)):
        pic.shape(heart_points(x, y, 16), c)
    return pic


# (file stem, drawing); the stem's number fixes the picture's index in its set.
BACKGROUNDS = [("BG_01_bedroom", bedroom), ("BG_02_garden", garden), ("BG_03_beach", beach),
               ("BG_04_night_sky", night_sky), ("BG_05_blossom_park", blossom_park), ("BG_06_winter", winter),
               ("BG_07_rainbow", rainbow_sky)]
