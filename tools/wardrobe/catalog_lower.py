"""Bottoms, underwear, dresses, socks and shoes."""

import math

import body
from body import ANKLE_Y, CX, KNEE_Y, SOLE_Y, arms_picture, foot_points, leg_band, leg_x, torso_x
from garment import (bow, dots, fold, hearts, hem_strip, inside, pair, seam, skirt, sleeve, stripes,
                     symmetric, torso_piece, waist_to_legs, with_sleeves)
from svg import ellipse_points, heart_points, mirror, outline_of, shade, star_points
from wardrobe import add, add_none, attachment, set_icon

PINK, CREAM, LAVENDER, MINT, PEACH, SKY, LILAC, CORAL, DENIM, LEMON = (
    "#F7B7C9", "#FFF4E4", "#CDBDF0", "#B8E6CF", "#FBCFA8", "#B5D8F5", "#E6C3EE", "#F7A8A0", "#9DB7DE", "#FBE7A1")
WHITE = "#FDFCFF"

# The briefs stop just under the crotch and every skirt reaches at least SKIRT_MIN_HEM, so no
# skirt, however short, shows the underwear.
BRIEFS_BOTTOM = 720.0
SKIRT_MIN_HEM = 732.0
# Where the princess gown's sleeves stop and its skin-tinted arms begin (0 shoulder, 1 elbow).
GOWN_SLEEVE = 0.42


def waistband(p, col, y, grow=5.0, h=14.0):
    pts = [(torso_x(y, grow), y, "c"), (2 * CX - torso_x(y, grow), y, "c"), (2 * CX - torso_x(y + h, grow), y + h, "c"),
           (torso_x(y + h, grow), y + h, "c")]
    p.shape(pts, shade(col, 0.93), width=2.5, flat=True)


# --- bottoms ----------------------------------------------------------------------------------
def pleated(p):
    shape = skirt(548, SKIRT_MIN_HEM + 4, 5, 114)
    p.merged([shape], PINK)
    waistband(p, PINK, 548, 5)
    for k in range(-3, 4):
        p.line([(CX + k * 12, 564), (CX + k * 31, SKIRT_MIN_HEM + 2)], outline_of(PINK), 2.0, opacity=0.6)


def jeans(p):
    shape = waist_to_legs(560, 1076, 5, 7, flare=4)
    p.merged([shape], DENIM)
    waistband(p, DENIM, 560, 5)
    for s in (1, -1):
        seam(p, DENIM, [(CX - s * 66, 578), (CX - s * 56, 606), (CX - s * 30, 612)])
        lo, li = leg_x(1050, 10)
        band = [(lo, 1046, "c"), (li, 1046, "c"), (li, 1076, "c"), (lo, 1076, "c")]
        p.shape(band if s == 1 else mirror(band), shade(DENIM, 1.08), width=2.5, flat=True)
        fold(p, DENIM, [(CX - s * 30, 880), (CX - s * 26, 910)])
    p.line([(CX, 574), (CX, 700)], outline_of(DENIM), 2.0)
    p.dot(CX, 567, 3.5, "#F4D36B")


def shorts(p):
    shape = waist_to_legs(560, 776, 5, 10, flare=8)
    p.merged([shape], MINT)
    waistband(p, MINT, 560, 5)
    p.line([(CX, 574), (CX, 700)], outline_of(MINT), 2.0)
    bow(p, CX - 40, 568, 9, "#F7A8C0")


def tutu(p):
    layers = [skirt(556, SKIRT_MIN_HEM, 6, 144, waves=7, wave_depth=8), skirt(556, 700, 6, 130, waves=6, wave_depth=8)]
    for k, shape in enumerate(layers):
        p.merged([shape], LILAC if k == 0 else shade(LILAC, 1.05))
    waistband(p, LILAC, 552, 5, 16)
    dots(p, [layers[1]], "#FFFFFF", r=2.5, step=22)


def maxi(p):
    shape = skirt(548, 1046, 5, 134, waves=5, wave_depth=10)
    p.merged([shape], PEACH)
    waistband(p, PEACH, 548, 5)
    for x, y in [(320, 640), (400, 700), (300, 820), (420, 860), (350, 960), (260, 960), (460, 980), (360, 770)]:
        for k in range(5):
            px, py = ellipse_points(x, y, 7, 7, 5)[k]
            p.dot(px, py, 4.5, "#FFFFFF")
        p.dot(x, y, 3.5, LEMON)
    for s in (1, -1):
        fold(p, PEACH, [(CX - s * 40, 700), (CX - s * 70, 1000)])


def wide_leg(p):
    shape = waist_to_legs(548, 1090, 5, 10, flare=40, crotch_drop=10)
    p.merged([shape], CREAM)
    waistband(p, CREAM, 548, 5, 18)
    for s in (1, -1):
        fold(p, CREAM, [(CX - s * 40, 760), (CX - s * 50, 1080)])
    bow(p, CX, 556, 12, "#F5A3BA")


def plaid(p):
    shape = skirt(548, SKIRT_MIN_HEM, 5, 108)
    p.merged([shape], CORAL)
    # Tartan: broad soft bands both ways, a thin white line through each.
    band = shade(CORAL, 0.9)
    stripes(p, [shape], band, 580, 720, step=36, width=12)
    stripes(p, [shape], band, CX - 126, CX + 126, step=36, width=12, vertical=True)
    stripes(p, [shape], "#FFFFFF", 580, 720, step=36, width=2.5)
    stripes(p, [shape], "#FFFFFF", CX - 126, CX + 126, step=36, width=2.5, vertical=True)
    waistband(p, CORAL, 548, 5)


# --- underwear --------------------------------------------------------------------------------
def briefs_shape(top=652.0, grow=1.0):
    left = [(CX, top + 3), (torso_x(top, grow), top, "c")]
    left += [(torso_x(y, grow), y) for y in (top + 14, top + 26) if y < 690]
    left += [(CX - 52, 698), (CX - 24, BRIEFS_BOTTOM - 4), (CX, BRIEFS_BOTTOM, "c")]
    return symmetric(left)


def plain_briefs(p):
    p.merged([briefs_shape()], "#FADDE6")
    bow(p, CX, 662, 7, "#F3A2BA")


def bloomers(p):
    # Slim enough in the leg to stay hidden under the narrowest trousers.
    shape = waist_to_legs(620, 772, 3, 4, flare=2)
    p.merged([shape], CREAM)
    for s in (1, -1):
        lo, li = leg_x(772, 2)
        for k in range(5):
            x = lo + (li - lo) * k / 4
            p.dot(x if s == 1 else 2 * CX - x, 773, 4.5, "#FFFFFF")
    bow(p, CX, 632, 8, "#F5A3BA")


def bike_shorts(p):
    shape = waist_to_legs(600, 830, 3, 3)
    p.merged([shape], LAVENDER)
    waistband(p, LAVENDER, 600, 3)


def striped_briefs(p):
    shape = briefs_shape()
    p.merged([shape], SKY)
    stripes(p, [shape], "#FFFFFF", 664, 716, step=14, width=5)


def bikini_bottom(p):
    shape = briefs_shape(660, 1)
    p.merged([shape], CORAL)
    dots(p, [shape], "#FFFFFF", r=3, step=14)


def boxers(p):
    shape = waist_to_legs(630, 760, 3, 4, flare=2)
    p.merged([shape], MINT)
    waistband(p, MINT, 630, 3, 12)
    hearts(p, [shape], "#FFFFFF", size=6, step=26)


def polka_briefs(p):
    shape = briefs_shape()
    p.merged([shape], LEMON)
    dots(p, [shape], "#F7A8A0", r=3.5, step=16)


# --- dresses ----------------------------------------------------------------------------------
def sundress(p):
    shapes = [torso_piece("scoop", 560, 4, strap=12), skirt(544, 820, 5, 140, waves=4, wave_depth=10)]
    p.merged(shapes, LEMON)
    p.shape([(CX - 56, 540, "c"), (CX + 56, 540, "c"), (CX + 54, 556, "c"), (CX - 54, 556, "c")], "#FFFFFF",
            line=outline_of(LEMON), width=2.0, flat=True)
    for x, y in [(310, 620), (400, 650), (280, 740), (360, 720), (440, 760), (330, 800), (400, 470), (320, 480)]:
        for k in range(5):
            px, py = ellipse_points(x, y, 7, 7, 5)[k]
            p.dot(px, py, 4.5, "#FFFFFF")
        p.dot(x, y, 3.5, "#F7A8A0")


def party(p):
    shapes = with_sleeves(torso_piece("boat", 560, 4), sleeve(0.4, 12, 12))
    shapes.append(skirt(548, SKIRT_MIN_HEM + 8, 5, 128, waves=6, wave_depth=10))
    p.merged(shapes, PINK)
    p.merged([skirt(548, 712, 5, 118, waves=6, wave_depth=8)], shade(PINK, 1.05))
    bow(p, CX, 552, 16, "#F58AA8")
    dots(p, [shapes[0]], "#FFFFFF", r=2.5, step=18)


def jumpsuit(p):
    shapes = [torso_piece("v", 580, 4, strap=18), waist_to_legs(560, 1060, 5, 9, flare=16)]
    p.merged(shapes, SKY)
    p.shape([(torso_x(552, 6), 552, "c"), (2 * CX - torso_x(552, 6), 552, "c"), (2 * CX - torso_x(570, 6), 570, "c"),
             (torso_x(570, 6), 570, "c")], "#FFFFFF", line=outline_of(SKY), width=2.0, flat=True)
    p.line([(CX, 430), (CX, 540)], outline_of(SKY), 2.0)
    for s in (1, -1):
        fold(p, SKY, [(CX - s * 40, 780), (CX - s * 46, 1040)])


def pinafore(p):
    blouse = with_sleeves(torso_piece("crew", 500, 3), sleeve(0.4, 11, 10))
    p.merged(blouse, "#FFFFFF")
    shapes = [torso_piece("scoop", 560, 5, strap=16), skirt(548, 744, 6, 120)]
    p.merged(shapes, MINT)
    for s in (1, -1):
        p.dot(CX - s * 40, 414, 5, "#FFFFFF")
    p.shape([(CX - 30, 610, "c"), (CX + 30, 610, "c"), (CX + 30, 650), (CX, 660), (CX - 30, 650)], shade(MINT, 0.95), width=2.0)
    p.shape(heart_points(CX, 632, 8), "#F7A8C0", line=False, flat=True)


def mermaid(p):
    # A scoop top on straps (wide enough to hide the bra's) flowing into the tail.
    left = [(CX, 404), (CX - 22, 396), (CX - 36, 372, "c"), (CX - 38, 356, "c"), (CX - 58, 362, "c"),
            (torso_x(440, 4) + 4, 446, "c")]
    left += [(torso_x(y, 4), y) for y in (470, 510, 550)] + [(torso_x(y, 6), y) for y in (600, 650, 700)]
    left += [(leg_x(y, 6)[0], y) for y in (780, 860, 940)]
    left += [(leg_x(990, 6)[0] - 6, 990), (CX - 110, 1110, "c"), (CX - 60, 1096), (CX, 1112, "c")]
    shape = symmetric(left)
    p.merged([shape], LAVENDER)
    scales(p, shape, shade(LAVENDER, 0.9), 452, 990)
    for s in (1, -1):
        fold(p, LAVENDER, [(CX - s * 50, 1000), (CX - s * 80, 1096)])
        fold(p, LAVENDER, [(CX - s * 20, 1010), (CX - s * 26, 1100)])
    for x in (CX - 36, CX - 18, CX, CX + 18, CX + 36):
        p.dot(x, 404 + (36 - abs(x - CX)) * 0.18, 4.5, "#FFFFFF")


def scales(p, shape, col, y0, y1, r=17.0):
    """Rows of fish-scale arcs, each row shifted by half a scale."""
    row = 0
    y = y0
    while y < y1:
        x = CX - 200 + (r if row % 2 else 0)
        while x < CX + 200:
            arc = [(x - r, y), (x - r * 0.7, y + r * 0.7), (x, y + r), (x + r * 0.7, y + r * 0.7), (x + r, y)]
            if all(inside(shape, q[0], q[1]) and inside(shape, q[0] + 5, q[1]) and inside(shape, q[0] - 5, q[1])
                   for q in arc):
                p.line(arc, col, 2.0, opacity=0.6)
            x += 2 * r
        y += r * 1.3
        row += 1


def sweater_dress(p):
    shapes = with_sleeves(torso_piece("high", 760, 6, 30), sleeve(2.0, 7, 8))
    p.merged(shapes, PEACH)
    for pts in pair(sleeve(2.0, 9, t0=1.85)):
        p.shape(pts, shade(PEACH, 0.93), width=2.5)
    p.shape(hem_strip(762, 7, 20, 31), shade(PEACH, 0.93), width=2.5)
    for x in (CX - 40, CX, CX + 40):
        p.line([(x, 380), (x - 5, 420), (x, 460), (x - 5, 500), (x, 540), (x - 5, 580), (x, 620), (x - 5, 660), (x, 700)],
               shade(PEACH, 0.86), 3.0)


def tennis(p):
    shapes = [torso_piece("v", 560, 4, strap=16), skirt(548, SKIRT_MIN_HEM + 2, 5, 112)]
    p.merged(shapes, WHITE)
    for k in range(-3, 4):
        p.line([(CX + k * 12, 560), (CX + k * 29, SKIRT_MIN_HEM)], "#C9C4D8", 2.0)
    for s in (1, -1):
        p.line([(CX - s * 28, 352), (CX - s * 6, 410)], "#8FC7A8", 4.0)
    p.line([(CX - 104, SKIRT_MIN_HEM - 10), (CX + 104, SKIRT_MIN_HEM - 10)], "#8FC7A8", 4.0)


def princess(p):
    col = "#F4C1DA"
    shapes = [torso_piece("scoop", 560, 3, strap=16), skirt(548, 1112, 5, 232, waves=7, wave_depth=12)]
    p.merged(shapes, col)
    p.merged([skirt(548, 1000, 5, 190, waves=6, wave_depth=12)], shade(col, 1.05))
    # Puffed sleeves, ending where the gown's own arms take over.
    x0, y0, _, _ = body.arm_at(0.0)
    x1, y1, _, _ = body.arm_at(GOWN_SLEEVE)
    tilt = math.degrees(math.atan2(x0 - x1, y1 - y0))
    for s in (1, -1):
        puff = ellipse_points((x0 + x1) / 2 - 1, (y0 + y1) / 2 - 8, 34, 48, 16, rot=tilt)
        p.shape(puff if s == 1 else mirror(puff), shade(col, 1.03))
        for dx in (-12, 0, 12):
            crease = [(x0 + dx, y0 - 8), (x0 + dx * 1.3 - 4, y0 + 26)]
            fold(p, col, crease if s == 1 else mirror(crease), 1.6)
    dots(p, [shapes[1]], "#FFFFFF", r=3, step=34)
    trim = [(CX - 36, 376), (CX - 22, 401), (CX, 409), (CX + 22, 401), (CX + 36, 376)]
    p.line(trim, "#FFFFFF", 3.0, opacity=0.9)
    p.shape(star_points(CX, 470, 10, 4), "#FFF3B0", line="#D4B35A", width=1.5, flat=True)


def gown_bow(p):
    bow(p, CX, 556, 26, "#FFFFFF")


# --- socks ------------------------------------------------------------------------------------
def sock_pair(p, col, top_y, grow=2.0, pattern=None):
    shapes = []
    for side in ("left", "right"):
        leg = leg_band(top_y, ANKLE_Y + 4, grow)
        foot = foot_points("left", grow)
        shapes += [leg, foot] if side == "left" else [mirror(leg), mirror(foot)]
    p.merged(shapes, col)
    if pattern:
        pattern(shapes)
    return shapes


def ankle_frill(p):
    sock_pair(p, WHITE, 1060, 2)
    for s in (1, -1):
        lo, li = leg_x(1060, 6)
        for k in range(4):
            x = lo + (li - lo) * k / 3
            p.dot(x if s == 1 else 2 * CX - x, 1060, 5.5, "#FADDE6")


def knee_socks(p):
    shapes = sock_pair(p, PINK, 856, 2)
    stripes(p, shapes, "#FFFFFF", 872, 900, step=14, width=5)


def thigh_high(p):
    shapes = sock_pair(p, LAVENDER, 760, 2)
    stripes(p, shapes, "#FFFFFF", 780, 1080, step=30, width=10)


def tights(p):
    left = [(CX, 600), (torso_x(600, 2), 600, "c")] + [(torso_x(y, 2), y) for y in (640, 680)]
    left += [(leg_x(y, 2)[0], y) for y in (760, 880, 1000, 1080)] + foot_points("left", 2)[1:-1]
    left += [(leg_x(y, 2)[1], y) for y in (1080, 1000, 880, 760)] + [(CX, 716, "c")]
    shape = symmetric(left)
    p.merged([shape], SKY)
    dots(p, [shape], "#FFFFFF", r=2.5, step=20)


def heart_socks(p):
    sock_pair(p, "#FFFFFF", 990, 2)
    for s in (1, -1):
        x = (leg_x(1030)[0] + leg_x(1030)[1]) / 2
        p.shape(heart_points(x if s == 1 else 2 * CX - x, 1030, 7), "#F39BB6", line=False, flat=True)


def polka_stockings(p):
    shapes = sock_pair(p, MINT, 790, 2)
    dots(p, shapes, "#FFFFFF", r=3.5, step=20)
    for s in (1, -1):
        lo, li = leg_x(792, 4)
        band = [(lo, 786, "c"), (li, 786, "c"), (li, 804, "c"), (lo, 804, "c")]
        p.shape(band if s == 1 else mirror(band), shade(MINT, 0.92), width=2.0, flat=True)


def legwarmers(p):
    shapes = []
    for side in (1, -1):
        left = [(leg_x(900, 8)[0], 900, "c"), (leg_x(900, 8)[1], 900, "c")]
        left += [(leg_x(y, 12)[1], y) for y in (960, 1020)] + [(leg_x(1084, 12)[1], 1084, "c"), (leg_x(1084, 12)[0], 1084, "c")]
        left += [(leg_x(y, 12)[0], y) for y in (1020, 960)]
        shapes.append(left if side == 1 else mirror(left))
    p.merged(shapes, CORAL)
    stripes(p, shapes, shade(CORAL, 0.9), 916, 1076, step=16, width=4)


# --- shoes ------------------------------------------------------------------------------------
def shoe_pair(p, col, grow=5.0, shaft_top=None, sole=None, shaft_grow=4.0):
    shapes = []
    for side in ("left", "right"):
        parts = [foot_points("left", grow)]
        if shaft_top:
            parts.append(leg_band(shaft_top, ANKLE_Y + 10, shaft_grow))
        shapes += parts if side == "left" else [mirror(x) for x in parts]
    p.merged(shapes, col)
    if sole:
        for s in (1, -1):
            pts = [(312, SOLE_Y - 6), (330, SOLE_Y + 4), (348, SOLE_Y - 6), (348, SOLE_Y), (330, SOLE_Y + 9), (312, SOLE_Y)]
            p.shape(pts if s == 1 else mirror(pts), sole, width=2.0, flat=True)
    return shapes


def sneakers(p):
    shoe_pair(p, "#FFFFFF", 6, sole="#B8E6CF")
    for s in (1, -1):
        for y in (1092, 1102):
            p.line([(324, y), (336, y)] if s == 1 else mirror([(324, y), (336, y)]), "#F39BB6", 2.5)


def mary_janes(p):
    shoe_pair(p, "#E88BA6", 5)
    for s in (1, -1):
        strap = [(318, 1092), (342, 1092)]
        p.line(strap if s == 1 else mirror(strap), outline_of("#E88BA6"), 4.0)
        p.dot(338 if s == 1 else 382, 1092, 3, "#FFF3B0")


def ankle_boots(p):
    shoe_pair(p, "#C9A27E", 6, shaft_top=1030, sole="#8A6A4E")
    for s in (1, -1):
        lo, li = leg_x(1032, 6)
        band = [(lo, 1028, "c"), (li, 1028, "c"), (li, 1042, "c"), (lo, 1042, "c")]
        p.shape(band if s == 1 else mirror(band), "#FFFFFF", line="#CFC6D6", width=2.0)


def knee_boots(p):
    shoe_pair(p, "#B9A3E0", 6, shaft_top=KNEE_Y - 30, sole="#7E69AD", shaft_grow=5)
    for s in (1, -1):
        x = (leg_x(960)[0] + leg_x(960)[1]) / 2
        for y in (900, 940, 980, 1020):
            p.dot(x if s == 1 else 2 * CX - x, y, 3, "#FFFFFF")


def sandals(p):
    for s in (1, -1):
        pts = [(312, SOLE_Y - 5), (330, SOLE_Y + 4), (348, SOLE_Y - 5), (348, SOLE_Y + 1), (330, SOLE_Y + 9), (312, SOLE_Y + 1)]
        p.shape(pts if s == 1 else mirror(pts), "#D9B98E", width=2.0, flat=True)
        for strap in ([(316, 1100), (344, 1100)], [(320, 1084), (340, 1084)], [(330, 1084), (330, 1116)]):
            p.line(strap if s == 1 else mirror(strap), "#B8E6CF", 5.0)
        p.dot(330 if s == 1 else 390, 1100, 4, "#F7A8C0")


def ballet_flats(p):
    shoe_pair(p, "#FADDE6", 4)
    for s in (1, -1):
        bow(p, 330 if s == 1 else 390, 1100, 6, "#F3A2BA")


def rain_boots(p):
    shoe_pair(p, LEMON, 7, shaft_top=940, sole="#C9AE52", shaft_grow=9)
    for s in (1, -1):
        x = (leg_x(980)[0] + leg_x(980)[1]) / 2
        p.shape(star_points(x if s == 1 else 2 * CX - x, 1000, 10, 4.5), "#FFFFFF", line=False, flat=True)


def register():
    add_none("Lower")
    for slug, fn, lock in [("pleated_skirt", pleated, "NONE"), ("jeans", jeans, "NONE"), ("shorts", shorts, "NONE"),
                           ("tutu", tutu, "ADS"), ("maxi_skirt", maxi, "NONE"), ("wide_trousers", wide_leg, "ADS"),
                           ("plaid_skirt", plaid, "SHOP")]:
        add("Lower", slug, fn, lock=lock)
    set_icon("Lower", pleated)

    for slug, fn, lock in [("plain_briefs", plain_briefs, "NONE"), ("bloomers", bloomers, "NONE"),
                           ("bike_shorts", bike_shorts, "NONE"), ("striped_briefs", striped_briefs, "ADS"),
                           ("bikini_bottom", bikini_bottom, "NONE"), ("boxers", boxers, "NONE"),
                           ("polka_briefs", polka_briefs, "BONUS")]:
        add("Inner_lower", slug, fn, lock=lock)
    set_icon("Inner_lower", plain_briefs)

    hands = attachment("Att_Hands_dress", "Dress", offset=2, picture="Pictures/Doll/hand.svg")
    arm_l = attachment("Att_Arm_left_dress", "Dress", offset=2,
                       draw=lambda p: arms_picture(p, GOWN_SLEEVE, with_hands=True, sides=("left",)))
    arm_r = attachment("Att_Arm_right_dress", "Dress", offset=2,
                       draw=lambda p: arms_picture(p, GOWN_SLEEVE, with_hands=True, sides=("right",)))
    sash = attachment("Att_Gown_bow", "Dress", offset=3, draw=gown_bow, color=(1.0, 0.9, 0.55, 1))
    covers = ["Upper", "Lower"]
    add_none("Dress")
    for slug, fn, lock in [("sundress", sundress, "NONE"), ("party", party, "NONE"), ("jumpsuit", jumpsuit, "ADS"),
                           ("pinafore", pinafore, "NONE"), ("mermaid", mermaid, "SHOP"),
                           ("sweater_dress", sweater_dress, "NONE"), ("tennis", tennis, "ADS")]:
        add("Dress", slug, fn, lock=lock, conflict=covers, attach=[hands])
    # Id 8: arms 0 and 1 take the skin colour, the bow keeps its own, the hands after it never show.
    add("Dress", "princess_gown", princess, item_id=8, lock="BONUS", conflict=covers,
        attach=[arm_l, arm_r, sash, hands], special=True)
    set_icon("Dress", sundress)

    add_none("Sock")
    for slug, fn, lock in [("ankle_frill", ankle_frill, "NONE"), ("knee_socks", knee_socks, "NONE"),
                           ("thigh_high", thigh_high, "ADS"), ("tights", tights, "NONE"),
                           ("heart_socks", heart_socks, "NONE"), ("polka_stockings", polka_stockings, "BONUS"),
                           ("legwarmers", legwarmers, "ADS")]:
        add("Sock", slug, fn, lock=lock)
    set_icon("Sock", knee_socks)

    add_none("Shoe")
    for slug, fn, lock in [("sneakers", sneakers, "NONE"), ("mary_janes", mary_janes, "NONE"),
                           ("ankle_boots", ankle_boots, "NONE"), ("knee_boots", knee_boots, "ADS"),
                           ("sandals", sandals, "NONE"), ("ballet_flats", ballet_flats, "NONE"),
                           ("rain_boots", rain_boots, "SHOP")]:
        add("Shoe", slug, fn, lock=lock)
    set_icon("Shoe", mary_janes)
