"""Tops, inner tops and jackets, with the skin-tinted arms and hands they bring."""

import math

from body import CX, arms_picture, hand_points, torso_x
from garment import (bow, dots, fold, hearts, hem_strip, pair, seam, sleeve, stripes, symmetric, torso_piece,
                     with_sleeves)
from svg import ellipse_points, heart_points, mirror, outline_of, shade, star_points
from wardrobe import add, add_none, attachment, set_icon

PINK, CREAM, LAVENDER, MINT, PEACH, SKY, LILAC, CORAL, DENIM, LEMON = (
    "#F7B7C9", "#FFF4E4", "#CDBDF0", "#B8E6CF", "#FBCFA8", "#B5D8F5", "#E6C3EE", "#F7A8A0", "#9DB7DE", "#FBE7A1")
WHITE = "#FDFCFF"


def cuff(p, col, t, grow=6.0, depth=0.12):
    band = sleeve(t, grow, t0=t - depth)
    for pts in pair(band):
        p.shape(pts, shade(col, 0.93), width=2.5)


def hem_band(p, col, y, grow=6.0, h=16.0, flare=0.0, loose=True):
    p.shape(hem_strip(y, grow, h, flare, loose), shade(col, 0.93), width=2.5)


# --- tops -------------------------------------------------------------------------------------
def tshirt(p):
    shapes = with_sleeves(torso_piece("crew", 612, 5, 6), sleeve(0.55, 6, 5))
    p.merged(shapes, PINK)
    p.shape(heart_points(CX, 470, 24), "#FFFFFF", line=outline_of(PINK), width=2.0, flat=True)
    p.shape(heart_points(CX, 468, 15), "#F58AA8", line=False, flat=True)
    for s in (1, -1):
        fold(p, PINK, [(CX - s * 40, 560), (CX - s * 30, 590)])


def blouse(p):
    shapes = with_sleeves(torso_piece("crew", 600, 5, 10), sleeve(0.42, 12, 14))
    p.merged(shapes, CREAM)
    for s in (1, -1):
        p.shape([(CX, 366, "c"), (CX - s * 16, 364), (CX - s * 34, 352), (CX - s * 40, 370), (CX - s * 26, 392),
                 (CX - s * 6, 390)], "#FFFFFF", line=outline_of(CREAM), width=2.5)
        fold(p, CREAM, [(CX - s * 72, 386), (CX - s * 80, 420)])
    for y in (410, 450, 490, 530, 570):
        p.ellipse(CX, y, 4.5, 4.5, "#F5B8C8", line="#C9839A", width=1.5)
    bow(p, CX, 372, 12, "#F5A3BA")


def sweater(p):
    shapes = with_sleeves(torso_piece("crew", 628, 6, 10, loose=True), sleeve(2.0, 7, 6))
    p.merged(shapes, LAVENDER)
    cuff(p, LAVENDER, 2.0, 8)
    hem_band(p, LAVENDER, 628, 6, 18, 10)
    p.shape([(CX - 26, 344), (CX, 366), (CX + 26, 344), (CX + 28, 352), (CX, 376), (CX - 28, 352)], shade(LAVENDER, 0.93),
            width=2.5)
    for x in (CX - 50, CX, CX + 50):
        p.line([(x, 400), (x - 6, 430), (x, 460), (x - 6, 490), (x, 520), (x - 6, 550), (x, 580)], shade(LAVENDER, 0.85), 3.0)


def crop_top(p):
    shapes = [torso_piece("scoop", 506, 4, strap=20)]
    p.merged(shapes, MINT)
    dots(p, shapes, "#FFFFFF", r=3.5, step=20)
    bow(p, CX, 410, 10, "#F7A8C0")


def hoodie(p):
    hood = [(CX - 60, 356), (CX - 50, 336), (CX, 330), (CX + 50, 336), (CX + 60, 356), (CX + 30, 372), (CX - 30, 372)]
    shapes = with_sleeves(torso_piece("crew", 650, 7, 14, loose=True), sleeve(2.0, 8, 8)) + [hood]
    p.merged(shapes, PEACH)
    cuff(p, PEACH, 2.0, 9)
    hem_band(p, PEACH, 650, 7, 18, 14)
    p.shape([(CX - 52, 560, "c"), (CX + 52, 560, "c"), (CX + 64, 616, "c"), (CX - 64, 616, "c")], shade(PEACH, 0.96), width=2.5)
    for s in (1, -1):
        p.line([(CX - s * 14, 372), (CX - s * 16, 420)], "#FFFFFF", 3.0)
        p.dot(CX - s * 16, 424, 3.5, "#FFFFFF")
    p.line([(CX - 40, 350), (CX, 366), (CX + 40, 350)], outline_of(PEACH), 2.0)


def tank(p):
    shapes = [torso_piece("scoop", 616, 4, 6, strap=14)]
    p.merged(shapes, SKY)
    stripes(p, shapes, "#FFFFFF", 440, 600, step=26, width=8)


def sailor(p):
    shapes = with_sleeves(torso_piece("v", 606, 5, 8), sleeve(0.5, 7, 4))
    p.merged(shapes, WHITE)
    for s in (1, -1):
        p.shape([(CX - s * 26, 346, "c"), (CX - s * 4, 418, "c"), (CX - s * 58, 408, "c"), (CX - s * 76, 376, "c"),
                 (CX - s * 62, 366, "c")], "#8FA9DA", width=2.5, flat=True)
        p.line([(CX - s * 14, 388), (CX - s * 52, 398)], "#FFFFFF", 2.5)
        band = sleeve(0.5, 7, t0=0.42, flare=4)
        p.shape(band if s == 1 else mirror(band), "#8FA9DA", width=2.5, flat=True)
    bow(p, CX, 412, 16, "#F28B9C")


# --- inner tops -------------------------------------------------------------------------------
def cups(p, col, top=438, under=492, strap=True, band=True, lace=False):
    shapes = []
    for s in (1, -1):
        shapes.append([(CX - s * 3, under - 4, "c"), (CX - s * 6, top + 26), (CX - s * 26, top + 6), (CX - s * 46, top + 4, "c"),
                       (CX - s * 64, under - 18), (CX - s * 60, under, "c")])
    if band:
        shapes.append([(CX - 63, under - 8, "c"), (CX + 63, under - 8, "c"), (CX + 61, under + 8, "c"), (CX - 61, under + 8, "c")])
    p.merged(shapes, col)
    if strap:
        for s in (1, -1):
            p.line([(CX - s * 46, top + 6), (CX - s * 48, 400), (CX - s * 50, 364)], outline_of(col), 6.0)
            p.line([(CX - s * 46, top + 6), (CX - s * 48, 400), (CX - s * 50, 364)], col, 3.0)
    if lace:
        for s in (1, -1):
            for k in range(5):
                p.dot(CX - s * (12 + k * 11), top + 14 - k * 2 + (0 if k < 3 else (k - 2) * 5), 3, "#FFFFFF")
    return shapes


def simple_bra(p):
    cups(p, "#FADDE6")
    bow(p, CX, 488, 7, "#F3A2BA")


def sports_bra(p):
    shape = torso_piece("scoop", 500, 3, strap=22)
    p.merged([shape], MINT)
    hem_band(p, MINT, 500, 3, 14, loose=False)


def camisole(p):
    shape = torso_piece("scoop", 566, 3, 4, strap=5)
    p.merged([shape], "#FFF1D6")
    # Lace along the hem, kept inside the sides so none shows past a fitted top.
    reach = CX - torso_x(566, 3) - 8
    for k in range(9):
        p.dot(CX - reach + k * reach / 4, 566, 5.5, "#FFFFFF")


def bandeau(p):
    shape = torso_piece(hem_y=494, grow=2, top_y=440)
    p.merged([shape], LAVENDER)
    stripes(p, [shape], "#FFFFFF", 454, 484, step=14, width=4)


def bikini_top(p):
    shapes = cups(p, CORAL, band=False)
    p.line([(CX - 60, 488), (CX + 60, 488)], outline_of(CORAL), 4.0)
    dots(p, shapes, "#FFFFFF", r=3, step=14)


def lace_bra(p):
    cups(p, LILAC, lace=True)


def tube_top(p):
    shape = torso_piece(hem_y=540, grow=2, top_y=436)
    p.merged([shape], LEMON)
    hearts(p, [shape], "#F7A8A0", size=6, step=28)


# --- jackets ----------------------------------------------------------------------------------
def open_panels(hem_y, grow=9.0, flare=14.0, gap=26.0, lapel=True):
    """The two front panels of an open jacket, left then right."""
    full = torso_piece("crew", hem_y, grow, flare, loose=True)
    half = [pt for pt in full if pt[0] <= CX - gap]
    # The panel's front edge runs from the hem straight up, with a lapel turning out at the chest.
    front = [(CX - gap, hem_y, "c"), (CX - gap, 470)]
    front += [(CX - gap - 12, 410), (CX - 40, 356, "c")] if lapel else [(CX - gap, 420), (CX - 30, 352, "c")]
    panel = [pt for pt in half if pt[1] < hem_y - 1 or pt[0] < CX - gap - 1] + front
    return [panel, mirror(panel)]


def jacket_body(p, col, hem_y, sleeve_t=2.0, flare=14.0, gap=26.0, lapel=True, cuffs=True):
    shapes = with_sleeves(open_panels(hem_y, flare=flare, gap=gap, lapel=lapel), sleeve(sleeve_t, 10, 6))
    p.merged(shapes, col)
    if cuffs:
        cuff(p, col, sleeve_t, 11)
    return shapes


def denim(p):
    jacket_body(p, DENIM, 618, flare=10)
    for s in (1, -1):
        p.shape([(CX - s * 40, 356, "c"), (CX - s * 66, 364), (CX - s * 78, 384, "c"), (CX - s * 48, 402, "c")], shade(DENIM, 1.05),
                width=2.5)
        p.shape([(CX - s * 44, 450, "c"), (CX - s * 80, 450, "c"), (CX - s * 78, 480, "c"), (CX - s * 46, 480, "c")],
                shade(DENIM, 0.95), width=2.0)
        seam(p, DENIM, [(CX - s * 30, 500), (CX - s * 90, 506)])
        p.dot(CX - s * 62, 466, 3.5, "#F4D36B")


def cardigan(p):
    shapes = with_sleeves(torso_piece("v", 650, 8, 18, loose=True), sleeve(2.0, 9, 6))
    p.merged(shapes, PINK)
    cuff(p, PINK, 2.0, 10)
    hem_band(p, PINK, 650, 8, 16, 18)
    p.line([(CX, 420), (CX, 640)], outline_of(PINK), 2.0)
    for y in (450, 500, 550, 600):
        p.ellipse(CX + 8, y, 5, 5, "#FFFFFF", line=outline_of(PINK), width=1.5)


def brooch_cardigan(p):
    jacket_body(p, CREAM, 640, flare=16, gap=30, lapel=False)
    for s in (1, -1):
        p.shape([(CX - s * 50, 540, "c"), (CX - s * 86, 540, "c"), (CX - s * 88, 580, "c"), (CX - s * 52, 580, "c")],
                shade(CREAM, 0.95), width=2.0)


def brooch(p):
    cx, cy = CX - 52, 420
    for k in range(5):
        pts = ellipse_points(cx, cy - 9, 6, 10, 10)
        a = math.radians(72 * k)
        rot = [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
               for x, y in pts]
        p.shape(rot, "#F6A5C0", width=2.0)
    p.ellipse(cx, cy, 5, 5, "#FBE38E", line="#C9A94A", width=1.5)


def blazer(p):
    jacket_body(p, SKY, 626, flare=12, gap=22)
    for s in (1, -1):
        p.shape([(CX - s * 22, 470, "c"), (CX - s * 34, 410), (CX - s * 40, 356, "c"), (CX - s * 56, 372), (CX - s * 50, 410),
                 (CX - s * 30, 470, "c")], shade(SKY, 0.9), width=2.5, flat=True)
        p.line([(CX - s * 50, 530), (CX - s * 86, 530)], outline_of(SKY), 3.0)
    p.dot(CX - 30, 520, 4, "#FFFFFF")


def bomber(p):
    jacket_body(p, MINT, 612, flare=6, gap=14, lapel=False)
    for band in hem_strip(618, 10, 20, 6, loose=True, gap=14):
        p.shape(band, shade(MINT, 0.93), width=2.5)
    p.shape([(CX - 30, 346), (CX, 338), (CX + 30, 346), (CX + 34, 358), (CX, 350), (CX - 34, 358)], shade(MINT, 0.9), width=2.5)
    p.line([(CX - 14, 360), (CX - 14, 600)], outline_of(MINT), 2.5)
    p.shape(star_points(CX - 62, 452, 14, 6), LEMON, line="#C9AE52", width=2.0, flat=True)


def trench(p):
    jacket_body(p, "#EAD2B0", 830, flare=44, gap=24)
    for s in (1, -1):
        for y in (440, 500):
            p.ellipse(CX - s * 40, y, 5, 5, "#B48D5E", line="#8A6A44", width=1.5)
    p.shape([(CX - 90, 548, "c"), (CX + 90, 548, "c"), (CX + 92, 566, "c"), (CX - 92, 566, "c")], "#D9BC93", width=2.5, flat=True)
    p.shape([(CX - 12, 544, "c"), (CX + 12, 544, "c"), (CX + 12, 570, "c"), (CX - 12, 570, "c")], "#B48D5E", width=2.0, flat=True)


def winter_coat(p):
    jacket_body(p, "#F6B8CC", 700, flare=24, gap=0, lapel=False, cuffs=False)
    fur = "#FFFFFF"
    for s in (1, -1):
        band = sleeve(2.0, 14, t0=1.85)
        p.shape(band if s == 1 else mirror(band), fur, line="#CFC6D6", width=2.5)
    p.shape([(CX - 56, 360), (CX - 40, 338), (CX, 346), (CX + 40, 338), (CX + 56, 360), (CX + 30, 384), (CX, 376),
             (CX - 30, 384)], fur, line="#CFC6D6", width=2.5)
    p.shape(hem_strip(706, 12, 24, 26, loose=True), fur, line="#CFC6D6", width=2.5)
    p.line([(CX, 384), (CX, 680)], outline_of("#F6B8CC"), 2.5)
    for y in (430, 500, 570, 640):
        p.ellipse(CX, y, 6, 6, "#FFFFFF", line="#C97C95", width=1.5)


def bolero(p):
    shapes = with_sleeves(open_panels(470, grow=8, flare=0, gap=44, lapel=False), sleeve(0.6, 9, 8))
    p.merged(shapes, LILAC)
    for s in (1, -1):
        for k in range(4):
            p.dot(CX - s * (46 + k * 2), 380 + k * 26, 3, "#FFFFFF")


def mittens(p):
    for side in ("left", "right"):
        pts = [(x + (x - (236 if side == "left" else 484)) * 0.18, y + (y - 740) * 0.1) + tuple(q[2:])
               for q in hand_points(side) for x, y in [q[:2]]]
        p.shape(pts, "#FFFFFF", line="#B9B1C6", width=3.0)
        cx = 238 if side == "left" else 482
        p.shape([(cx - 16, 690, "c"), (cx + 14, 690, "c"), (cx + 15, 708, "c"), (cx - 17, 708, "c")], "#F2EEF6", line="#B9B1C6",
                width=2.5, flat=True)
        p.shape(heart_points(cx - 2 if side == "left" else cx + 2, 750, 7), "#F39BB6", line=False, flat=True)


def register():
    # Arms drawn just under the top, so a wide skirt never hides them.
    arms = attachment("Att_Arms_top", "Upper", offset=-1, draw=lambda p: arms_picture(p, 0.3))
    add_none("Upper")
    tops = [("tshirt", tshirt, "NONE"), ("blouse", blouse, "NONE"), ("sweater", sweater, "NONE"),
            ("crop_top", crop_top, "ADS"), ("hoodie", hoodie, "NONE"), ("tank", tank, "NONE"),
            ("sailor", sailor, "ADS")]
    for slug, fn, lock in tops:
        add("Upper", slug, fn, lock=lock, attach=[arms])
    set_icon("Upper", tshirt)

    inner = [("simple_bra", simple_bra, "NONE"), ("sports_bra", sports_bra, "NONE"), ("camisole", camisole, "NONE"),
             ("bandeau", bandeau, "ADS"), ("bikini_top", bikini_top, "NONE"), ("lace_bra", lace_bra, "BONUS"),
             ("tube_top", tube_top, "NONE")]
    for slug, fn, lock in inner:
        add("Inner_upper", slug, fn, lock=lock)
    set_icon("Inner_upper", simple_bra)

    hands = attachment("Att_Hands_jacket", "Jacket", offset=1, picture="Pictures/Doll/hand.svg")
    pin = attachment("Att_Brooch", "Jacket", offset=2, draw=brooch)
    mitts = attachment("Att_Mittens", "Jacket", offset=1, draw=mittens, color=(0.72, 0.86, 1.0, 1))
    add_none("Jacket")
    add("Jacket", "denim", denim, attach=[hands])
    add("Jacket", "cardigan", cardigan, attach=[hands])
    add("Jacket", "blazer", blazer, lock="ADS", attach=[hands])
    add("Jacket", "bomber", bomber, attach=[hands])
    # Id 5: the hands are skin-tinted, the brooch keeps its own colour.
    add("Jacket", "brooch_cardigan", brooch_cardigan, item_id=5, attach=[hands, pin], special=True)
    add("Jacket", "trench", trench, lock="SHOP", attach=[hands])
    add("Jacket", "bolero", bolero, lock="ADS", attach=[hands])
    # Id 16: only the mittens are drawn, in their own colour; the hands after them never show.
    add("Jacket", "winter_coat", winter_coat, item_id=16, lock="BONUS", attach=[mitts, hands], special=True)
    set_icon("Jacket", denim)

