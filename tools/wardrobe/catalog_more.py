"""Back pieces, body extras, wings and skin colours."""

import math

from body import CX
from garment import bow, dots, fold, ring, stripes
from svg import ellipse_points, heart_points, mirror, outline_of, shade, star_points
from wardrobe import add, add_none, set_icon, shared_picture

PINK, CREAM, LAVENDER, MINT, PEACH, SKY, LILAC, CORAL, LEMON = (
    "#F7B7C9", "#FFF4E4", "#CDBDF0", "#B8E6CF", "#FBCFA8", "#B5D8F5", "#E6C3EE", "#F7A8A0", "#FBE7A1")


# --- back pieces (drawn behind the body, so only what peeks out shows) -----------------------
def backpack(p, col=PINK):
    # Only the sides peek out past the doll; the flap, pocket and handle make the thumbnail read.
    p.line([(CX - 40, 366), (CX - 36, 334), (CX + 36, 334), (CX + 40, 366)], outline_of(col), 9.0)
    p.line([(CX - 40, 366), (CX - 36, 334), (CX + 36, 334), (CX + 40, 366)], shade(col, 0.95), 5.0)
    p.shape([(244, 390, "c"), (CX, 356), (476, 390, "c"), (482, 620, "c"), (CX, 640), (238, 620, "c")], col)
    p.shape([(252, 394, "c"), (CX, 364), (468, 394, "c"), (470, 470, "c"), (CX, 490), (250, 470, "c")], shade(col, 0.94),
            width=2.5)
    p.ellipse(CX, 484, 9, 9, LEMON, line="#C9AE52", width=2.0)
    p.shape([(282, 530, "c"), (438, 530, "c"), (436, 606, "c"), (CX, 616), (284, 606, "c")], shade(col, 1.04), width=2.5)
    p.line([(292, 548), (428, 548)], outline_of(col), 2.0, opacity=0.6)
    p.shape(heart_points(CX, 580, 14), "#FFFFFF", line=False, flat=True)


def cape(p):
    lining = shade(CORAL, 0.9)
    p.shape([(CX, 340), (300, 350), (250, 380), (210, 600), (170, 960, "c"), (CX, 990), (550, 960, "c"), (510, 600),
             (470, 380), (420, 350)], CORAL)
    for s in (1, -1):
        fold(p, CORAL, [(CX - s * 110, 620), (CX - s * 150, 950)], 2.5)
        fold(p, CORAL, [(CX - s * 50, 660), (CX - s * 64, 970)], 2.5)
    hood = [(CX, 30), (270, 60), (226, 150), (226, 300), (CX, 330), (494, 300), (494, 150), (450, 60)]
    p.shape(hood, CORAL)
    p.shape([(CX, 56), (282, 80), (248, 160), (250, 290), (CX, 312), (470, 290), (472, 160), (438, 80)], lining,
            line=outline_of(CORAL), width=2.5)
    for s in (1, -1):
        p.ellipse(CX - s * 26, 352, 9, 9, LEMON, line="#C9AE52", width=2.0)
    p.line([(CX - 26, 352), (CX, 360), (CX + 26, 352)], "#C9AE52", 2.5)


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


def feather(base, angle, length, width):
    """One feather from its quill end, pointing at angle (degrees, 0 = right, 90 = down)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    pts = []
    for f, w in [(0.0, 0.35), (0.3, 0.5), (0.7, 0.42), (1.0, 0.0), (0.7, -0.42), (0.3, -0.5), (0.0, -0.35)]:
        pts.append((base[0] + dx * length * f + nx * width * w, base[1] + dy * length * f + ny * width * w))
    return pts


def along(path, s):
    """Point at fraction s of a polyline."""
    lengths = [math.dist(a, b) for a, b in zip(path, path[1:])]
    d = s * sum(lengths)
    for (a, b), ln in zip(zip(path, path[1:]), lengths):
        if d <= ln:
            return (a[0] + (b[0] - a[0]) * d / ln, a[1] + (b[1] - a[1]) * d / ln)
        d -= ln
    return path[-1]


def angel(p):
    # Three rows of feathers hang from the wing's bone, from the long outer ones to the small
    # coverts on top, each row a touch lighter, so the wing reads as layered plumage.
    bone = [(CX - 200, 236), (CX - 132, 296), (CX - 70, 368), (CX - 24, 440)]
    rows = [(11, 1.0, "#E2DDF3", 40), (9, 0.62, "#EFECFA", 36), (8, 0.36, "#FFFFFF", 32)]
    line = "#A99DCB"
    for s in (1, -1):
        for count, scale, col, width in rows:
            for k in range(count):
                f = k / (count - 1)
                base = along(bone, f * 0.92)
                angle = 214 - 112 * f
                length = (150 - 40 * f) * scale + 18
                pts = feather(base, angle, length, width)
                p.shape(pts if s == 1 else mirror(pts), col, line=line, width=2.5)
        top = [(bone[0][0] - 10, bone[0][1] + 6)] + [(x, y - 16) for x, y in bone[1:]]
        top += list(reversed([(x, y + 14) for x, y in bone]))
        p.shape(top if s == 1 else mirror(top), "#FFFFFF", line=line, width=2.5)


def butterfly(p):
    upper = [(CX - 10, 440, "c"), (250, 300), (130, 250), (110, 360), (190, 460), (300, 480)]
    lower = [(CX - 10, 470, "c"), (250, 520), (190, 640), (250, 680), (320, 560)]
    wing_pair(p, upper, lower, PEACH)
    for s in (1, -1):
        for x, y, r in [(170, 330, 22), (240, 580, 16), (200, 410, 10)]:
            p.ellipse(x if s == 1 else 2 * CX - x, y, r, r, CORAL, width=2.0)
            p.dot(x if s == 1 else 2 * CX - x, y, r * 0.4, "#FFFFFF")


def bat(p):
    # A membrane stretched between finger bones that fan out from the wrist, scalloped between
    # the tips.
    col, bone_col = "#A18CD1", "#6E5A9E"
    root, wrist = (CX - 20, 428), (CX - 140, 300)
    tips = [(CX - 300, 272), (CX - 318, 380), (CX - 262, 470), (CX - 160, 510)]
    end = (CX - 30, 492)
    for s in (1, -1):
        pts = [root + ("c",), ((root[0] + wrist[0]) / 2 + 6, (root[1] + wrist[1]) / 2 - 22), wrist + ("c",)]
        prev = wrist
        for tip in tips:
            if prev is not wrist:
                mid = ((prev[0] + tip[0]) / 2, (prev[1] + tip[1]) / 2)
                pts.append((mid[0] + (wrist[0] - mid[0]) * 0.28, mid[1] + (wrist[1] - mid[1]) * 0.28))
            pts.append(tip + ("c",))
            prev = tip
        mid = ((prev[0] + end[0]) / 2, (prev[1] + end[1]) / 2)
        pts += [(mid[0] + (wrist[0] - mid[0]) * 0.2, mid[1] + (wrist[1] - mid[1]) * 0.2), end + ("c",)]
        side = (lambda q: q) if s == 1 else mirror
        p.shape(side(pts), col, line=outline_of(col))
        for tip in tips:
            p.line(side([wrist, ((wrist[0] + tip[0]) / 2, (wrist[1] + tip[1]) / 2 - 6), tip]), bone_col, 3.0, opacity=0.8)
        p.line(side([root, ((root[0] + wrist[0]) / 2 + 6, (root[1] + wrist[1]) / 2 - 20), wrist]), bone_col, 4.0)
        p.shape(side([(wrist[0] + 2, wrist[1] + 2, "c"), (wrist[0] - 4, wrist[1] - 22), (wrist[0] + 10, wrist[1] - 4, "c")]),
                bone_col, line=False, flat=True)


def heart_wings(p):
    for s in (1, -1):
        pts = heart_points(CX - s * 150, 400, 100)
        pts = [(CX - s * 150 + (y - 400) * -s * 0.5 + (x - (CX - s * 150)) * 0.85, 400 + (y - 400) * 0.85 - (x - (CX - s * 150)) * -s * 0.5)
               + tuple(q[2:]) for q in pts for x, y in [q[:2]]]
        p.shape(pts, PINK)


def dragonfly(p):
    col, vein = "#A9DDCF", "#6FAF9E"
    for ang, ln, y in [(-18, 230, 420), (14, 200, 470)]:
        a = math.radians(ang)
        cx, cy = CX - (ln / 2 + 20) * math.cos(a), y + (ln / 2) * math.sin(a)

        def at(u, v):
            # A point in the wing's own frame: u along it (away from the body is negative), v across.
            return (cx + u * math.cos(a) - v * math.sin(a), cy + u * math.sin(a) + v * math.cos(a))

        wing = ellipse_points(cx, cy, ln / 2, 30, 16, rot=ang)
        veins = [[at(ln * 0.48, 0), at(0, -4), at(-ln * 0.44, -2)]]
        for k in range(-3, 4):
            u = k * ln / 9
            half = 30 * math.sqrt(max(0.0, 1 - (2 * u / ln) ** 2)) - 6
            veins.append([at(u, -half), at(u + 6, half)])
        for side in ((lambda q: q), mirror):
            p.shape(side(wing), col, line=vein, opacity=0.85)
            for v in veins:
                p.line(side(v), vein, 1.6, opacity=0.6)
            p.ellipse(*side([at(-ln * 0.2, -12)])[0], 16, 5, "#FFFFFF", line=False, flat=True, opacity=0.6)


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
