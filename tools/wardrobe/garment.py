"""Garment outlines built from the doll's landmarks, plus prints that stay inside a shape."""

import math

import body
from body import ARMPIT_Y, CX, WAIST_Y, arm_band, interp, leg_x, shoulder_line, torso_x
from svg import mirror, outline_of, shade

NECKS = {
    "crew": [(CX, 364), (CX - 14, 360), (CX - 24, 346)],
    "v": [(CX, 420, "c"), (CX - 14, 390), (CX - 28, 352)],
    "scoop": [(CX, 404), (CX - 22, 396), (CX - 36, 370)],
    "boat": [(CX, 352), (CX - 30, 354), (CX - 56, 364)],
    "high": [(CX, 334), (CX - 16, 332), (CX - 24, 328)],
}


def symmetric(left):
    """Closes a left half that runs from a point on the centre line to another one."""
    return left + list(reversed(mirror(left[1:-1])))


def side_x(y, grow, flare, hem_y, loose=False):
    f = 0.0 if y <= WAIST_Y or hem_y <= WAIST_Y else flare * ((y - WAIST_Y) / (hem_y - WAIST_Y)) ** 1.4
    if loose:
        # Hangs straight from the chest instead of following the waist.
        return min(torso_x(y, grow + f), torso_x(body.BUST_Y, grow) - f)
    return torso_x(y, grow + f)


def torso_piece(neck="crew", hem_y=600.0, grow=4.0, flare=0.0, hem_drop=4.0, strap=None, top_y=None, loose=False):
    """Closed outline of a top or bodice from the neckline to the hem.
    strap: width of shoulder straps instead of full shoulders; top_y: a strapless top edge."""
    left = []
    if top_y is not None:
        left += [(CX, top_y + 6), (CX - 30, top_y), (torso_x(top_y + 6, grow) + 2, top_y + 2, "c")]
        ys = [top_y + 30 + k * 24 for k in range(int((hem_y - top_y - 30) / 24) + 1)]
    else:
        neck_pts = NECKS[neck]
        left += neck_pts[:-1]
        nx = neck_pts[-1][0]
        if strap:
            left += [(nx, neck_pts[-1][1], "c"), (nx - 4, 344, "c"), (nx - 4 - strap, 348, "c"),
                     (torso_x(ARMPIT_Y, grow) + 4, ARMPIT_Y + 6, "c")]
        else:
            left += [(nx, neck_pts[-1][1], "c")] + [pt for pt in shoulder_line(grow) if pt[0] < nx - 6]
            left += [(260 - grow, 404), (270 - grow, 428), (torso_x(ARMPIT_Y, grow), ARMPIT_Y)]
        ys = [ARMPIT_Y + 30 + k * 24 for k in range(int((hem_y - ARMPIT_Y - 30) / 24) + 1)]
    left += [(side_x(y, grow, flare, hem_y, loose), y) for y in ys if y < hem_y - 8]
    left += [(side_x(hem_y, grow, flare, hem_y, loose), hem_y, "c"), (CX, hem_y + hem_drop)]
    return symmetric(left)


def sleeve(t1, grow=5.0, flare=0.0, t0=0.0):
    """Left sleeve from the shoulder to t1 (1 = elbow, 2 = wrist)."""
    return arm_band(t0, t1, grow, cap_top=(t0 == 0.0), flare=flare)


def pair(pts):
    return [pts, mirror(pts)]


def waist_to_legs(top_y, hem_y, grow=4.0, leg_grow=6.0, crotch_drop=8.0, flare=0.0):
    """Trousers or shorts: waistband at top_y, legs down to hem_y."""
    ys = [top_y + k * 26 for k in range(int((body.CROTCH_Y - top_y) / 26) + 1)]
    left = [(CX, top_y + 2), (torso_x(top_y, grow), top_y, "c")]
    left += [(torso_x(y, grow), y) for y in ys[1:] if y < body.CROTCH_Y - 30]
    ly = [body.CROTCH_Y - 10 + k * 30 for k in range(int((hem_y - body.CROTCH_Y) / 30) + 1)]
    outer = [(leg_x(y, leg_grow + flare * max(0.0, (y - body.CROTCH_Y) / max(1.0, hem_y - body.CROTCH_Y)))[0], y)
             for y in ly if y < hem_y - 10]
    left += outer
    fo = leg_x(hem_y, leg_grow + flare)[0]
    fi = leg_x(hem_y, leg_grow + flare)[1]
    left += [(fo, hem_y, "c"), (fi, hem_y + 2, "c")]
    left += [(leg_x(y, leg_grow)[1], y) for y in reversed(ly) if y < hem_y - 10 and y > body.CROTCH_Y + 10]
    left += [(CX, body.CROTCH_Y + crotch_drop, "c")]
    return symmetric(left)


def skirt(top_y, hem_y, grow=4.0, hem_hw=None, waves=0, wave_depth=6.0):
    """A skirt from top_y, widening to hem_hw at hem_y; waves scallops the hem."""
    top_hw = interp(body.TORSO_HW, top_y) + grow
    hem_hw = hem_hw or top_hw + 40
    left = [(CX, top_y + 2), (CX - top_hw, top_y, "c")]
    for k in range(1, 5):
        f = k / 5.0
        y = top_y + (hem_y - top_y) * f
        hw = max(interp(body.TORSO_HW, min(y, 700)) + grow, top_hw + (hem_hw - top_hw) * f ** 1.3)
        left.append((CX - hw, y))
    left.append((CX - hem_hw, hem_y, "c"))
    # Scallops: each wave dips between two corners, walking from the side to the centre line.
    seg = hem_hw / waves if waves else hem_hw
    for j in range(waves):
        left.append((CX - hem_hw + (j + 0.5) * seg, hem_y + wave_depth))
        if j < waves - 1:
            left.append((CX - hem_hw + (j + 1) * seg, hem_y, "c"))
    left.append((CX, hem_y + 2, "c") if waves else (CX, hem_y + 2))
    return symmetric(left)


# --- prints, kept inside a shape without clipping (the picture loader has no clip paths) -----
def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i][0], poly[i][1]
        x2, y2 = poly[(i + 1) % n][0], poly[(i + 1) % n][1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def inside_all(polys, x, y, margin):
    return any(all(inside(pl, x + dx, y + dy) for dx, dy in
                   [(0, 0), (margin, 0), (-margin, 0), (0, margin), (0, -margin)]) for pl in polys)


def dots(p, polys, color, r=4.0, step=24.0, stagger=True):
    xs = [q[0] for pl in polys for q in pl]
    ys = [q[1] for pl in polys for q in pl]
    y = min(ys) + step / 2
    row = 0
    while y < max(ys):
        x = min(xs) + (step / 2 if stagger and row % 2 else 0)
        while x < max(xs):
            if inside_all(polys, x, y, r + 5):
                p.dot(x, y, r, color)
            x += step
        y += step
        row += 1


def stripes(p, polys, color, y0, y1, step=18.0, width=7.0, vertical=False):
    """Horizontal (or vertical) bands inside the shapes."""
    v = y0
    while v <= y1:
        for pl in polys:
            cuts = []
            n = len(pl)
            for i in range(n):
                a, b = pl[i], pl[(i + 1) % n]
                ka, kb = (a[0], b[0]) if vertical else (a[1], b[1])
                if (ka > v) != (kb > v):
                    t = (v - ka) / (kb - ka)
                    cuts.append((a[1] + (b[1] - a[1]) * t) if vertical else (a[0] + (b[0] - a[0]) * t))
            cuts.sort()
            for i in range(0, len(cuts) - 1, 2):
                c0, c1 = cuts[i] + 5, cuts[i + 1] - 5
                if c1 - c0 > 4:
                    pts = [(v, c0), (v, c1)] if vertical else [(c0, v), (c1, v)]
                    p.line(pts, color, width, cap="butt")
        v += step


def hearts(p, polys, color, size=7.0, step=34.0):
    from svg import heart_points
    xs = [q[0] for pl in polys for q in pl]
    ys = [q[1] for pl in polys for q in pl]
    y, row = min(ys) + step / 2, 0
    while y < max(ys):
        x = min(xs) + (step / 2 if row % 2 else 0)
        while x < max(xs):
            if inside_all(polys, x, y, size + 5):
                p.shape(heart_points(x, y, size), color, line=False, flat=True)
            x += step
        y += step
        row += 1


def fold(p, base, pts, width=2.0):
    p.line(pts, outline_of(base), width, opacity=0.55)


def seam(p, base, pts):
    p.line(pts, shade(base, 0.86), 2.0, opacity=0.9)


def bow(p, cx, cy, s, col):
    """A small ribbon bow."""
    loop = [(cx, cy, "c"), (cx - 1.1 * s, cy - 0.7 * s), (cx - 1.2 * s, cy + 0.6 * s)]
    p.shape(loop, col, width=2.0)
    p.shape(mirror(loop, cx), col, width=2.0)
    for sx in (-1, 1):
        p.shape([(cx, cy, "c"), (cx + sx * 0.5 * s, cy + 1.3 * s, "c"), (cx + sx * 0.1 * s, cy + 1.1 * s, "c")], col,
                width=2.0, flat=True)
    p.ellipse(cx, cy, 0.32 * s, 0.36 * s, col, width=2.0)


def ring(cx, cy, rx, ry, n=14):
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
