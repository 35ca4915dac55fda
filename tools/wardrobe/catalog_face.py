"""Eyes, brows and lips: the face features that sit on the blank face of the body."""

from body import BROW_Y, CX, EYE_DX, EYE_Y, MOUTH_Y
from svg import ellipse_points, heart_points, mirror, outline_of, star_points
from wardrobe import add, add_none, set_icon

LASH = "#3E3450"
WHITE = "#FFFFFF"


def both_eyes(p, draw_one):
    """Draws the left eye with draw_one(p, cx, s), where s = 1 on the left and -1 on the right
    (s flips what points outwards)."""
    draw_one(p, CX - EYE_DX, 1)
    draw_one(p, CX + EYE_DX, -1)


def round_eye(iris, rx=25, ry=29, iris_r=(19, 24), pupil=(9, 12), lash_w=5.5, flick=8, sparkles=False,
              pupil_shape=None):
    def draw(p, cx, s):
        cy = EYE_Y
        p.ellipse(cx, cy, rx, ry, WHITE, line="#CBBFCF", width=2.0, flat=True)
        irx, iry = iris_r
        p.shape(ellipse_points(cx, cy + 2, irx, iry, 16), iris, line=outline_of(iris), width=2.0)
        p.ellipse(cx, cy + 2 + iry * 0.45, irx * 0.7, iry * 0.35, "#FFFFFF", line=False, flat=True, opacity=0.28)
        if pupil_shape == "slit":
            p.shape([(cx, cy - 14, "c"), (cx + 4, cy + 2), (cx, cy + 18, "c"), (cx - 4, cy + 2)], LASH, line=False, flat=True)
        elif pupil_shape == "heart":
            p.shape(heart_points(cx, cy + 3, 9), "#E0517F", line="#A8345A", width=1.5, flat=True)
        elif pupil_shape == "star":
            p.shape(star_points(cx, cy + 3, 10, 4.5), "#FFF6B8", line="#D4A94A", width=1.5, flat=True)
        else:
            p.ellipse(cx, cy + 2, pupil[0], pupil[1], LASH, line=False, flat=True)
        p.dot(cx - 7 * s, cy - 9, 6.5, WHITE)
        p.dot(cx + 7 * s, cy + 11, 3.0, WHITE)
        if sparkles:
            p.shape(star_points(cx + 9 * s, cy - 6, 4.5, 1.6, 4), WHITE, line=False, flat=True)
        # Upper lash line with a flick at the outer corner, and a soft lower line.
        lid = [(cx - (rx + 2) * s, cy + 2), (cx - rx * 0.7 * s, cy - ry * 0.8), (cx, cy - ry - 2),
               (cx + rx * 0.75 * s, cy - ry * 0.75), (cx + (rx + 1) * s, cy - 2)]
        p.line(lid, LASH, lash_w)
        p.line([(cx - (rx + 1) * s, cy), (cx - (rx + flick) * s, cy - 10)], LASH, lash_w * 0.7)
        p.line([(cx - rx * 0.6 * s, cy + ry * 0.85), (cx, cy + ry + 1), (cx + rx * 0.5 * s, cy + ry * 0.85)],
               "#9C8AA8", 2.0, opacity=0.8)
    return draw


def sleepy_eye(iris):
    def draw(p, cx, s):
        cy = EYE_Y + 4
        lower = ellipse_points(cx, cy - 4, 21, 20, 12, start=0, end=180)
        p.shape([(cx + 21, cy - 4, "c")] + lower[1:-1] + [(cx - 21, cy - 4, "c")], WHITE, line="#CBBFCF", width=2.0, flat=True)
        iris_pts = ellipse_points(cx, cy + 1, 15, 14, 10, start=-10, end=190)
        p.shape([(cx + 15, cy - 4, "c")] + iris_pts[1:-1] + [(cx - 15, cy - 4, "c")], iris, line=outline_of(iris), width=2.0)
        p.ellipse(cx, cy + 1, 7, 7, LASH, line=False, flat=True)
        p.dot(cx - 5 * s, cy - 1, 3.5, WHITE)
        p.line([(cx - 24 * s, cy - 2), (cx - 10 * s, cy - 6), (cx + 10 * s, cy - 6), (cx + 23 * s, cy - 2)], LASH, 5.0)
        p.line([(cx - 22 * s, cy - 12), (cx, cy - 18), (cx + 20 * s, cy - 12)], "#B59DB0", 2.0, opacity=0.8)
    return draw


def happy_eye(p, cx, s):
    cy = EYE_Y + 4
    p.line([(cx - 20, cy + 6), (cx, cy - 12), (cx + 20, cy + 6)], LASH, 5.5)
    p.line([(cx - 20 * s, cy + 6), (cx - 28 * s, cy + 2)], LASH, 3.5)
    p.line([(cx - 12 * s, cy - 5), (cx - 18 * s, cy - 14)], LASH, 3.0)


def register():
    eyes = [("bright", round_eye("#8CC0EC"), "NONE"), ("sparkle", round_eye("#B89BE6", sparkles=True), "NONE"),
            ("almond", round_eye("#8FD0A8", rx=26, ry=22, iris_r=(17, 19), pupil=(8, 9), flick=11), "NONE"),
            ("sleepy", sleepy_eye("#C99A72"), "ADS"), ("happy", happy_eye, "NONE"),
            ("cat", round_eye("#F1C25E", pupil_shape="slit", flick=14, lash_w=5.5), "ADS"),
            ("starry", round_eye("#F3A6C6", pupil_shape="star"), "BONUS"),
            ("hearts", round_eye("#F0A3B5", pupil_shape="heart", sparkles=True), "SHOP")]
    for slug, fn, lock in eyes:
        add("Eyes", slug, (lambda f: lambda p: both_eyes(p, f))(fn), lock=lock)
    set_icon("Eyes", lambda p: round_eye("#8CC0EC")(p, CX, 1))

    add_none("Eye_brow")
    for slug, shape, lock in BROWS:
        add("Eye_brow", slug, (lambda sh: lambda p: brows(p, sh))(shape), lock=lock)
    set_icon("Eye_brow", lambda p: brows(p, BROWS[0][1]))

    for slug, fn, lock in LIPS:
        add("Lip", slug, fn, lock=lock)
    set_icon("Lip", LIPS[1][1])


# --- brows ------------------------------------------------------------------------------------
BROW = "#9A7764"


def brow_shape(spine, widths):
    """A tapered stroke as a filled shape: spine points (inner to outer) and half widths."""
    upper = [(x, y - w) for (x, y), w in zip(spine, widths)]
    lower = [(x, y + w) for (x, y), w in zip(spine, widths)]
    return upper + list(reversed(lower))


def brows(p, shape_fn):
    spine, widths = shape_fn()
    left = brow_shape(spine, widths)
    for pts in (left, mirror(left)):
        p.shape(pts, BROW, line=outline_of(BROW), width=1.6)


BROWS = [
    ("soft_arch", lambda: ([(346, BROW_Y + 4), (330, BROW_Y - 3), (312, BROW_Y - 6), (294, BROW_Y - 1)], [3.5, 4, 3, 1.5]),
     "NONE"),
    ("straight", lambda: ([(346, BROW_Y), (328, BROW_Y - 1), (310, BROW_Y - 1), (294, BROW_Y + 1)], [4, 4, 3.5, 2]), "NONE"),
    ("thick", lambda: ([(346, BROW_Y + 2), (328, BROW_Y - 4), (308, BROW_Y - 5), (292, BROW_Y)], [6, 6.5, 5.5, 3]), "NONE"),
    ("thin", lambda: ([(344, BROW_Y + 2), (326, BROW_Y - 6), (308, BROW_Y - 7), (292, BROW_Y - 1)], [2, 2.2, 1.8, 1]), "ADS"),
    ("worried", lambda: ([(346, BROW_Y - 6), (330, BROW_Y - 2), (312, BROW_Y + 2), (296, BROW_Y + 6)], [3.5, 4, 3, 1.5]),
     "NONE"),
    ("determined", lambda: ([(348, BROW_Y + 6), (330, BROW_Y + 0), (312, BROW_Y - 5), (294, BROW_Y - 8)], [4.5, 5, 4, 2]),
     "BONUS"),
    ("dots", lambda: ([(330, BROW_Y - 2), (322, BROW_Y - 4), (314, BROW_Y - 2)], [5, 6.5, 5]), "ADS"),
]


# --- lips -------------------------------------------------------------------------------------
LIP_PINK = "#F29AAE"
MOUTH_DARK = "#B5485E"


def smile(p):
    y = MOUTH_Y
    p.line([(CX - 16, y - 3), (CX - 6, y + 4), (CX + 6, y + 4), (CX + 16, y - 3)], MOUTH_DARK, 3.2)


def pout(p, col=LIP_PINK):
    y = MOUTH_Y
    upper = [(CX - 15, y, "c"), (CX - 8, y - 6), (CX - 2, y - 5), (CX, y - 3), (CX + 2, y - 5), (CX + 8, y - 6), (CX + 15, y, "c")]
    lower = [(CX + 11, y + 6), (CX, y + 9), (CX - 11, y + 6)]
    p.shape(upper + lower, col, width=2.0)
    p.line([(CX - 14, y), (CX, y + 1), (CX + 14, y)], outline_of(col), 2.0)
    p.ellipse(CX + 4, y + 5, 4, 1.8, "#FFFFFF", line=False, flat=True, opacity=0.7)


def grin(p):
    y = MOUTH_Y
    p.shape([(CX - 16, y - 4, "c"), (CX + 16, y - 4, "c"), (CX + 12, y + 8), (CX, y + 14), (CX - 12, y + 8)], "#C9546C",
            line=MOUTH_DARK, width=2.2, flat=True)
    p.shape([(CX - 8, y + 9), (CX, y + 4), (CX + 8, y + 9), (CX, y + 13)], "#F59AAA", line=False, flat=True)
    p.shape([(CX - 13, y - 4, "c"), (CX + 13, y - 4, "c"), (CX + 11, y - 1), (CX - 11, y - 1)], WHITE, line=False, flat=True)


def cat_mouth(p):
    y = MOUTH_Y
    p.line([(CX - 14, y - 2), (CX - 7, y + 4), (CX, y - 1), (CX + 7, y + 4), (CX + 14, y - 2)], MOUTH_DARK, 3.0)


def glossy(p):
    pout(p, "#F7B6D2")
    p.ellipse(CX - 6, MOUTH_Y - 3, 3, 1.4, "#FFFFFF", line=False, flat=True, opacity=0.9)


def red_lips(p):
    pout(p, "#E0566F")


def blep(p):
    smile(p)
    y = MOUTH_Y
    p.shape([(CX - 2, y + 3, "c"), (CX + 10, y + 3, "c"), (CX + 9, y + 11), (CX + 4, y + 14), (CX - 1, y + 11)], "#F58FA3",
            width=2.0)


def surprised(p):
    p.ellipse(CX, MOUTH_Y + 2, 7, 9, "#C9546C", line=MOUTH_DARK, width=2.2, flat=True)
    p.ellipse(CX, MOUTH_Y + 6, 4, 3, "#F59AAA", line=False, flat=True)


LIPS = [("smile", smile, "NONE"), ("pout", pout, "NONE"), ("grin", grin, "NONE"), ("cat", cat_mouth, "ADS"),
        ("glossy", glossy, "NONE"), ("red", red_lips, "ADS"), ("blep", blep, "BONUS"), ("surprised", surprised, "NONE")]
