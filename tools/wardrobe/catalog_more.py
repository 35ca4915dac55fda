"""Back pieces, body extras, wings and skin colours."""

import math

from body import CX
from garment import bow, dots, ring, stripes
from svg import ellipse_points, heart_points, mirror, outline_of, shade, star_points
from wardrobe import add, add_none, set_icon, shared_picture

PINK, CREAM, LAVENDER, MINT, PEACH, SKY, LILAC, CORAL, LEMON = (
    "#F7B7C9", "#FFF4E4", "#CDBDF0", "#B8E6CF", "#FBCFA8", "#B5D8F5", "#E6C3EE", "#F7A8A0", "#FBE7A1")


# --- back pieces (drawn behind the body, so only what peeks out shows) -----------------------
def backpack(p, col=PINK):
    p.shape([(244, 380, "c"), (CX, 356), (476, 380, "c"), (482, 620, "c"), (CX, 640), (238, 620, "c")], col)
    p.line([(250, 470), (CX, 480), (470, 470)], outline_of(col), 2.5)


def cape(p):
    p.shape([(CX, 340), (300, 350), (250, 380), (210, 600), (170, 960, "c"), (CX, 990), (550, 960, "c"), (510, 600),
             (470, 380), (420, 350)], CORAL)
    p.shape([(CX, 30), (270, 60), (226, 150), (226, 300), (CX, 330), (494, 300), (494, 150), (450, 60)], CORAL)


def teddy_pack(p):
    backpack(p, "#D9B48F")
    cx, cy = 470, 338
    for s in (1, -1):
        p.ellipse(cx - s * 30, cy - 32, 14, 14, "#D9B48F")
    p.ellipse(cx, cy, 42, 38, "#D9B48F")
    p.ellipse(cx, cy + 12, 16, 12, "#F3E1CC", width=2.0)
    for s in (1, -1):
        p.dot(cx - s * 15, cy - 6, 4, "#5A4638")
    p.dot(cx, cy + 7, 4, "#5A4638")


def big_bow(p):
    col = LILAC
    for s in (1, -1):
        p.shape([(CX, 560, "c"), (CX - s * 130, 470), (CX - s * 170, 540), (CX - s * 120, 600)], col)
        p.shape([(CX - s * 20, 570, "c"), (CX - s * 110, 760, "c"), (CX - s * 70, 770, "c"), (CX - s * 10, 590, "c")], col)


def parasol(p):
    cx, cy = 480, 200
    canopy = [(cx - 150, cy + 20, "c"), (cx - 120, cy - 70), (cx, cy - 120), (cx + 120, cy - 70), (cx + 150, cy + 20, "c")]
    for k in range(5):
        canopy.append((cx + 150 - 60 * (k + 0.5), cy + 34))
        if k < 4:
            canopy.append((cx + 150 - 60 * (k + 1), cy + 20, "c"))
    p.shape(canopy, PINK)
    for x in (cx - 90, cx - 30, cx + 30, cx + 90):
        p.line([(cx, cy - 118), (x, cy + 22)], outline_of(PINK), 2.0, opacity=0.6)
    p.line([(cx, cy + 20), (cx - 60, 560)], "#B48D5E", 5.0)
    p.dot(cx, cy - 124, 6, LEMON)


def balloons(p):
    for (x, y, c) in [(520, 150, SKY), (590, 230, PINK), (500, 260, LEMON)]:
        p.line([(x, y + 44), (x - 20, y + 140), (440, 420)], "#B9B1C4", 2.0)
        p.ellipse(x, y, 40, 46, c)
        p.ellipse(x - 12, y - 16, 8, 12, "#FFFFFF", line=False, flat=True, opacity=0.7)


def heart_pack(p):
    p.shape(heart_points(CX, 510, 130), PINK)
    p.shape(heart_points(CX, 510, 100), shade(PINK, 1.04), line=False)


# --- body extras ------------------------------------------------------------------------------
def belt(p):
    col = "#C79B74"
    y = 548
    p.shape([(300, y - 8, "c"), (420, y - 8, "c"), (422, y + 8, "c"), (298, y + 8, "c")], col, width=2.5, flat=True)
    p.shape([(CX - 12, y - 11, "c"), (CX + 12, y - 11, "c"), (CX + 12, y + 11, "c"), (CX - 12, y + 11, "c")], "#F8D77A",
            line="#C9A94A", width=2.5, flat=True)


def crossbody(p):
    p.line([(318, 370), (CX, 470), (430, 600)], outline_of(CORAL), 7.0)
    p.line([(318, 370), (CX, 470), (430, 600)], CORAL, 4.0)
    p.shape([(404, 598, "c"), (468, 598, "c"), (472, 654), (436, 664), (400, 654)], CORAL)
    p.shape(heart_points(436, 626, 9), "#FFFFFF", line=False, flat=True)


def sash(p):
    col = "#F58AA8"
    p.shape([(298, 540, "c"), (422, 540, "c"), (424, 562, "c"), (296, 562, "c")], col, width=2.5, flat=True)
    bow(p, 400, 552, 20, col)


def fanny(p):
    p.line([(298, 570), (CX, 576), (422, 570)], "#7F9CC9", 6.0)
    p.shape([(322, 566, "c"), (398, 566, "c"), (404, 606), (CX, 616), (316, 606)], MINT)
    p.line([(326, 584), (394, 584)], outline_of(MINT), 2.0)


def tote(p):
    cx = 238
    p.line([(cx - 22, 790), (cx - 12, 730), (cx + 12, 730), (cx + 22, 790)], "#B48D5E", 5.0)
    p.shape([(cx - 42, 780, "c"), (cx + 42, 780, "c"), (cx + 50, 880, "c"), (cx - 50, 880, "c")], CREAM)
    p.shape(heart_points(cx, 830, 16), "#F7A8C0", line=False, flat=True)


def heart_balloon(p):
    hx, hy = 484, 742
    p.line([(hx, hy), (520, 600), (556, 470)], "#B9B1C4", 2.0)
    p.shape(heart_points(560, 420, 50), "#F58AA8")
    p.ellipse(540, 398, 8, 12, "#FFFFFF", line=False, flat=True, opacity=0.7)


def teddy(p):
    cx, cy = 226, 800
    col = "#D9B48F"
    for s in (1, -1):
        p.ellipse(cx - s * 24, cy - 56, 11, 11, col)
        p.ellipse(cx - s * 26, cy + 40, 14, 16, col)
    p.ellipse(cx, cy + 20, 32, 36, col)
    p.ellipse(cx, cy - 36, 30, 27, col)
    p.ellipse(cx, cy - 28, 11, 8, "#F3E1CC", width=2.0)
    for s in (1, -1):
        p.dot(cx - s * 11, cy - 42, 3.5, "#5A4638")
    bow(p, cx, cy - 8, 10, "#F58AA8")


# --- wings ------------------------------------------------------------------------------------
def wing_pair(p, upper, lower, col, line=None, opacity=None, veins=False):
    shapes = [upper, lower, mirror(upper), mirror(lower)]
    for pts in shapes:
        p.shape(pts, col, line=line, opacity=opacity)
    if veins:
        for pts in shapes:
            root = pts[0]
            tip = max(pts, key=lambda q: abs(q[0] - CX))
            p.line([root, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2 - 10), tip], outline_of(col), 2.0, opacity=0.5)


def fairy(p):
    upper = [(CX - 10, 440, "c"), (260, 330), (150, 240), (100, 280), (130, 400), (250, 470)]
    lower = [(CX - 10, 470, "c"), (240, 510), (170, 600), (200, 660), (280, 610), (330, 520)]
    wing_pair(p, upper, lower, SKY, opacity=0.85, veins=True)


def angel(p):
    for s in (1, -1):
        rows = [(0, 150, 300), (1, 120, 360), (2, 96, 420)]
        for k, reach, y in rows:
            pts = [(CX - s * 20, 420, "c")]
            for j in range(5):
                pts.append((CX - s * (60 + reach * (j + 1) / 5 + k * 20), y - 90 + j * 40 + k * 10))
            pts.append((CX - s * 30, 500 + k * 20, "c"))
            p.shape(pts if s == 1 else pts, "#FFFFFF", line="#C9C2D6")


def butterfly(p):
    upper = [(CX - 10, 440, "c"), (250, 300), (130, 250), (110, 360), (190, 460), (300, 480)]
    lower = [(CX - 10, 470, "c"), (250, 520), (190, 640), (250, 680), (320, 560)]
    wing_pair(p, upper, lower, PEACH)
    for s in (1, -1):
        for x, y, r in [(170, 330, 22), (240, 580, 16), (200, 410, 10)]:
            p.ellipse(x if s == 1 else 2 * CX - x, y, r, r, CORAL, width=2.0)
            p.dot(x if s == 1 else 2 * CX - x, y, r * 0.4, "#FFFFFF")


def bat(p):
    col = "#A898D0"
    upper = [(CX - 10, 420, "c"), (260, 300), (130, 250, "c"), (150, 320), (120, 380, "c"), (170, 400), (170, 460, "c"),
             (220, 450), (250, 510, "c"), (300, 480)]
    wing_pair(p, upper, [(CX - 10, 430), (CX - 20, 440), (CX - 10, 450)], col)


def heart_wings(p):
    for s in (1, -1):
        pts = heart_points(CX - s * 150, 400, 100)
        pts = [(CX - s * 150 + (y - 400) * -s * 0.5 + (x - (CX - s * 150)) * 0.85, 400 + (y - 400) * 0.85 - (x - (CX - s * 150)) * -s * 0.5)
               + tuple(q[2:]) for q in pts for x, y in [q[:2]]]
        p.shape(pts, PINK)


def dragonfly(p):
    for s in (1, -1):
        for ang, ln, y in [(-18, 230, 420), (14, 200, 470)]:
            a = math.radians(ang)
            cx, cy = CX - s * (ln / 2 + 20) * math.cos(a), y + (ln / 2) * math.sin(a)
            pts = ellipse_points(cx, cy, ln / 2, 30, 16, rot=s * ang)
            p.shape(pts, MINT, opacity=0.8)
            p.line([(CX - s * 20, y), (cx - s * ln * 0.4 * math.cos(a), cy + ln * 0.4 * math.sin(a) * 0.4)], outline_of(MINT), 2.0,
                   opacity=0.6)


def star_wings(p):
    for s in (1, -1):
        p.shape(star_points(CX - s * 170, 380, 120, 56, rot=-90 - s * 15), LEMON)
        p.shape(star_points(CX - s * 130, 560, 64, 30, rot=-90 + s * 20), LEMON)


# --- skin colours -----------------------------------------------------------------------------
def swatch(p):
    p.ellipse(CX, 576, 44, 44, "#FFFFFF", line="#D6CCD2", width=3.0)
    p.ellipse(CX - 12, 562, 12, 9, "#FFFFFF", line=False, flat=True, opacity=0.9)


SKINS = [("porcelain", "#FCEBE3"), ("peach", "#F8D6C3"), ("honey", "#EFC29F"), ("tan", "#D8A178"),
         ("caramel", "#B67A52"), ("cocoa", "#85533A"), ("mint", "#C6EDDA"), ("lavender", "#DCCFF5")]


def register():
    add_none("Back")
    for slug, fn, lock in [("backpack", backpack, "NONE"), ("cape", cape, "NONE"), ("teddy_pack", teddy_pack, "ADS"),
                           ("big_bow", big_bow, "NONE"), ("parasol", parasol, "BONUS"), ("balloons", balloons, "ADS"),
                           ("heart_pack", heart_pack, "NONE")]:
        add("Back", slug, fn, lock=lock)
    set_icon("Back", backpack)

    add_none("Body_extra")
    for slug, fn, lock in [("belt", belt, "NONE"), ("crossbody", crossbody, "NONE"), ("sash", sash, "NONE"),
                           ("fanny_pack", fanny, "ADS"), ("tote", tote, "NONE"), ("heart_balloon", heart_balloon, "ADS"),
                           ("teddy", teddy, "SHOP")]:
        add("Body_extra", slug, fn, lock=lock)
    set_icon("Body_extra", crossbody)

    add_none("Wings")
    for slug, fn, lock in [("fairy", fairy, "NONE"), ("angel", angel, "ADS"), ("butterfly", butterfly, "NONE"),
                           ("bat", bat, "NONE"), ("hearts", heart_wings, "ADS"), ("dragonfly", dragonfly, "NONE"),
                           ("stars", star_wings, "BONUS")]:
        add("Wings", slug, fn, lock=lock)
    set_icon("Wings", butterfly)

    # One near-white swatch for every skin: the game tints it with the item's colour.
    picture = shared_picture("Pictures/Items/Skin/swatch.svg", swatch)
    for k, (slug, hexc) in enumerate(SKINS):
        rgb = [round(int(hexc[i:i + 2], 16) / 255.0, 4) for i in (1, 3, 5)]
        add("Skin", slug, None, color=rgb + [1], picture=picture, lock="ADS" if k >= 6 else "NONE")
    set_icon("Skin", lambda p: [p.ellipse(CX - 40 + 40 * k, 576, 30, 30, hexc, line=outline_of(hexc), flat=True)
                                for k, (_, hexc) in enumerate(SKINS[1:6:2])])
