"""The doll's shape: one set of landmarks that the body, the hands and every garment follow,
so pieces drawn in place on the shared canvas line up by construction.

Coordinates are canvas pixels (720 x 1152, 128 px per unit); the doll stands centred on x = 360,
from the top of the hair (about y 32) to the soles (about y 1122). Left means the picture's left.
"""

import math

from svg import Picture, mirror, ellipse_points

CX = 360.0

# Skin is near-white: the game multiplies the body by the skin colour.
SKIN = "#FFFDFC"
SKIN_LINE = "#CDB7B0"
SKIN_SHADE = "#F5EDEA"


def interp(table, y):
    """Smooth (Catmull-Rom) value of a (y, value) table at y; clamped at both ends."""
    if y <= table[0][0]:
        return table[0][1]
    if y >= table[-1][0]:
        return table[-1][1]
    for i in range(len(table) - 1):
        (y1, v1), (y2, v2) = table[i], table[i + 1]
        if y1 <= y <= y2:
            v0 = table[i - 1][1] if i > 0 else v1
            v3 = table[i + 2][1] if i + 2 < len(table) else v2
            t = (y - y1) / (y2 - y1)
            return 0.5 * ((2 * v1) + (-v0 + v2) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t * t
                          + (-v0 + 3 * v1 - 3 * v2 + v3) * t * t * t)
    return table[-1][1]


# --- head -------------------------------------------------------------------------------------
HEAD_TOP = 72.0
CHIN = 324.0
EYE_Y = 224.0
EYE_DX = 48.0
BROW_Y = 181.0
NOSE_Y = 256.0
MOUTH_Y = 284.0
FACE_HW = [(72, 0), (80, 48), (100, 80), (130, 96), (190, 101), (240, 97), (270, 86), (295, 64), (312, 38),
           (322, 14), (324, 0)]


def face_points():
    left = [(CX - interp(FACE_HW, y), y) for y in (80, 100, 130, 160, 190, 220, 250, 275, 298, 314)]
    chin = [(CX, CHIN)]
    top = [(CX, HEAD_TOP)]
    return top + left + chin + list(reversed(mirror(left)))


# --- torso ------------------------------------------------------------------------------------
NECK_HW = 21.0
SHOULDER_Y = 372.0
ARMPIT_Y = 440.0
BUST_Y = 468.0
WAIST_Y = 548.0
HIP_Y = 660.0
CROTCH_Y = 712.0
TORSO_HW = [(430, 65), (468, 67), (505, 61), (548, 53), (592, 60), (630, 74), (660, 80), (700, 79),
            (720, 77)]

# Shoulder line from the side of the neck to the shoulder tip, left side.
SHOULDER_LINE = [(CX - NECK_HW, 340), (CX - 34, 356), (CX - 62, 366), (CX - 84, 374), (270, 388)]


def torso_x(y, grow=0.0):
    """Left edge of the torso at y (from the armpit down), pushed out by grow."""
    return CX - interp(TORSO_HW, y) - grow


def torso_side(y0, y1, grow=0.0, step=24.0):
    """Points down the left side of the torso between y0 and y1."""
    n = max(1, int(math.ceil((y1 - y0) / step)))
    return [(torso_x(y0 + (y1 - y0) * i / n, grow), y0 + (y1 - y0) * i / n) for i in range(n + 1)]


def shoulder_line(grow=0.0):
    """Left shoulder line, from neck to tip, raised by grow."""
    return [(x - grow * 0.6, y - grow) for x, y in SHOULDER_LINE]


def shoulder_y(x, grow=0.0):
    """Height of the left shoulder line at x (clamped to its ends), raised by grow."""
    pts = shoulder_line(grow)
    if x >= pts[0][0]:
        return pts[0][1]
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        if x2 <= x <= x1:
            return y1 + (y2 - y1) * (x1 - x) / (x1 - x2)
    return pts[-1][1]


# --- arms -------------------------------------------------------------------------------------
# Spine of the left arm: t = 0 at the shoulder joint, 1 at the elbow, 2 at the wrist.
ARM_SPINE = [(282.0, 400.0), (258.0, 558.0), (238.0, 700.0)]
ARM_HW = [(0.0, 21.0), (0.5, 16.0), (1.0, 13.5), (1.4, 13.5), (2.0, 10.5)]


def arm_at(t):
    """Centre, half width and unit normal (pointing away from the body) of the left arm at t."""
    i = 0 if t <= 1.0 else 1
    a, b = ARM_SPINE[i], ARM_SPINE[i + 1]
    f = t - i
    x, y = a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln  # perpendicular; for a downward arm this points to the left (outward)
    hw = interp(ARM_HW, t)
    return x, y, hw, (nx, ny)


def arm_y_to_t(y):
    for i in range(2):
        a, b = ARM_SPINE[i], ARM_SPINE[i + 1]
        if y <= b[1] or i == 1:
            return max(0.0, min(2.0, i + (y - a[1]) / (b[1] - a[1])))
    return 2.0


def arm_edges(t0, t1, grow=0.0, steps=6):
    """Outer and inner edge points of the left arm from t0 to t1, each grown outwards."""
    outer, inner = [], []
    for k in range(steps + 1):
        t = t0 + (t1 - t0) * k / steps
        x, y, hw, (nx, ny) = arm_at(t)
        outer.append((x + nx * (hw + grow), y + ny * (hw + grow)))
        inner.append((x - nx * (hw + grow), y - ny * (hw + grow)))
    return outer, inner


def arm_band(t0, t1, grow=0.0, cap_top=False, flare=0.0):
    """A closed shape around the left arm from t0 to t1 (a sleeve, a glove, the arm itself).
    flare widens the lower end."""
    outer, inner = arm_edges(t0, t1, grow)
    if flare:
        n = len(outer) - 1
        for k in range(n + 1):
            f = flare * (k / n) ** 2
            x, y, hw, (nx, ny) = arm_at(t0 + (t1 - t0) * k / n)
            outer[k] = (outer[k][0] + nx * f, outer[k][1] + ny * f)
            inner[k] = (inner[k][0] - nx * f, inner[k][1] - ny * f)
    pts = outer + list(reversed(inner))
    if cap_top:
        x, y, hw, _ = arm_at(t0)
        pts.append((x, y - hw - grow))
    # Sharp corners where the band is cut across the arm.
    pts[len(outer) - 1] = pts[len(outer) - 1] + ("c",)
    pts[len(outer)] = pts[len(outer)] + ("c",)
    if not cap_top:
        pts[0] = pts[0] + ("c",)
        pts[-1] = pts[-1] + ("c",)
    return pts


# --- hands ------------------------------------------------------------------------------------
WRIST_Y = 700.0
HAND_LEFT = [(228.5, 697, "c"), (224, 722), (221, 748), (223, 768), (231, 782), (241, 779), (247, 765),
             (249, 748), (256, 738), (258, 726), (252, 712), (248.5, 697, "c")]
FINGER_LINES = [[(231, 752), (233, 772)], [(239, 753), (240, 773)]]


def hand_points(side):
    return HAND_LEFT if side == "left" else mirror(HAND_LEFT)


# --- legs and feet ----------------------------------------------------------------------------
LEG_OUTER = [(640, 280), (700, 283), (760, 290), (820, 298), (880, 306), (930, 305), (990, 312), (1050, 319),
             (1086, 321)]
LEG_INNER = [(700, 357), (740, 352), (800, 348), (880, 344), (940, 345), (1000, 343), (1050, 341), (1086, 341)]
KNEE_Y = 880.0
ANKLE_Y = 1086.0
SOLE_Y = 1122.0


def leg_x(y, grow=0.0):
    """Outer and inner x of the left leg at y."""
    return interp(LEG_OUTER, y) - grow, interp(LEG_INNER, y) + grow


def leg_band(y0, y1, grow=0.0, step=30.0, inner_grow=None):
    """Closed shape around the left leg from y0 to y1 (a sock, a boot shaft, a trouser leg)."""
    ig = grow if inner_grow is None else inner_grow
    n = max(1, int(math.ceil((y1 - y0) / step)))
    ys = [y0 + (y1 - y0) * i / n for i in range(n + 1)]
    outer = [(interp(LEG_OUTER, y) - grow, y) for y in ys]
    inner = [(interp(LEG_INNER, y) + ig, y) for y in ys]
    pts = outer + list(reversed(inner))
    pts[0] += ("c",)
    pts[n] += ("c",)
    pts[n + 1] += ("c",)
    pts[-1] += ("c",)
    return pts


FOOT_LEFT = [(320.5, 1078, "c"), (318, 1094), (313, 1106), (314, 1117), (324, 1123), (338, 1122), (345, 1114),
             (344, 1098), (342.5, 1078, "c")]


def foot_points(side, grow=0.0):
    pts = FOOT_LEFT
    if grow:
        cx, cy = 330.0, 1104.0
        pts = [(cx + (p[0] - cx) * (1 + grow / 14.0), cy + (p[1] - cy) * (1 + grow / 22.0)) + tuple(p[2:])
               for p in pts]
    return pts if side == "left" else mirror(pts)


def both(points_fn, *args, **kw):
    """The left shape and its mirror."""
    pts = points_fn(*args, **kw)
    return [pts, mirror(pts)]


# --- the pictures -----------------------------------------------------------------------------
def torso_points():
    left = shoulder_line() + [(262, 404), (272, 426), (CX - 66, ARMPIT_Y)] + torso_side(468, 700)[1:]
    left += [(CX - 40, CROTCH_Y - 4), (CX, CROTCH_Y, "c")]
    right = list(reversed(mirror(left[:-1])))
    return left + right


def neck_points():
    return [(CX - NECK_HW, 290), (CX - NECK_HW, 340), (CX - 30, 356), (CX + 30, 356), (CX + NECK_HW, 340),
            (CX + NECK_HW, 290)]


def arm_points(side):
    pts = arm_band(0.0, 2.0, 0.0, cap_top=True)
    return pts if side == "left" else mirror(pts)


def leg_points(side):
    pts = leg_band(684, ANKLE_Y + 6, 0.0)
    return pts if side == "left" else mirror(pts)


def ear_points(side):
    pts = ellipse_points(263, 224, 13, 21, 12)
    return pts if side == "left" else mirror(pts)


def body_picture():
    p = Picture()
    parts = [face_points(), neck_points(), torso_points(), ear_points("left"), ear_points("right")]
    parts += [arm_points("left"), arm_points("right"), leg_points("left"), leg_points("right")]
    parts += [hand_points("left"), hand_points("right"), foot_points("left"), foot_points("right")]
    p.merged(parts, SKIN, line=SKIN_LINE)
    # Soft shading: under the chin, collarbones, knees, navel, a little blush and nose.
    p.shape([(CX - NECK_HW + 1.5, 312, "c"), (CX - 10, 322), (CX, 326), (CX + 10, 322), (CX + NECK_HW - 1.5, 312, "c"),
             (CX + NECK_HW - 1.5, 326), (CX, 338), (CX - NECK_HW + 1.5, 326)], SKIN_SHADE, line=False, flat=True)
    for s in (1, -1):
        p.line([(CX - s * 16, 376), (CX - s * 38, 380), (CX - s * 56, 377)], SKIN_LINE, 1.6, opacity=0.55)
        kx = (interp(LEG_OUTER, KNEE_Y) + interp(LEG_INNER, KNEE_Y)) / 2
        kx = kx if s == 1 else 2 * CX - kx
        p.line([(kx - 7, KNEE_Y - 4), (kx, KNEE_Y + 2), (kx + 7, KNEE_Y - 4)], SKIN_LINE, 1.6, opacity=0.5)
        p.ellipse(CX - s * 58, 262, 20, 11, "#F7C6C6", line=False, flat=True, opacity=0.5)
        p.line([(263 if s == 1 else 457, 214), (268 if s == 1 else 452, 226), (264 if s == 1 else 456, 236)],
               SKIN_LINE, 1.6, opacity=0.7)
    p.line([(CX - 3, 592), (CX, 598), (CX + 3, 592)], SKIN_LINE, 1.8, opacity=0.6)
    p.line([(CX - 4, NOSE_Y), (CX, NOSE_Y + 3), (CX + 4, NOSE_Y)], SKIN_LINE, 2.0, opacity=0.8)
    p.line([(CX, 560), (CX, 575)], SKIN_LINE, 1.4, opacity=0.25)
    return p


def draw_hand(p, side):
    pts = hand_points(side)
    p.shape(pts, SKIN, line=False, flat=True)
    # Outline all round except across the wrist, so the hand meets the arm without a seam.
    p.line(pts, SKIN_LINE, 3.0)
    for ln in FINGER_LINES:
        p.line(ln if side == "left" else mirror(ln), SKIN_LINE, 1.6, opacity=0.6)


def hand_picture(p=None, sides=("left", "right")):
    """The default hand covers the body's hand area exactly; the same drawing serves as the
    hands that jackets and dresses bring."""
    p = p or Picture()
    for side in sides:
        draw_hand(p, side)
    return p


def arms_picture(p, t0=0.3, with_hands=False, sides=("left", "right")):
    """Skin-tinted arms from t0 down, drawn above lower garments; open at the top cut so they
    blend into the body."""
    for side in sides:
        band = arm_band(t0, 2.0, 0.0)
        band = band if side == "left" else mirror(band)
        n = len(band) // 2
        p.shape(band, SKIN, line=False, flat=True)
        p.line(band[:n], SKIN_LINE, 3.0)
        p.line(band[n:], SKIN_LINE, 3.0)
        if with_hands:
            draw_hand(p, side)
    return p
