"""Garment outlines built from the doll's landmarks, plus prints that stay inside a shape."""

import math

import body
from body import ARMPIT_Y, CX, WAIST_Y, arm_band, interp, leg_x, shoulder_line, shoulder_y, torso_x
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
        left += [(CX, top_y + 6), (CX - 30, top_y), (side_x(top_y + 8, grow, flare, hem_y, loose) + 2, top_y + 8, "c")]
        ys = [top_y + 30 + k * 24 for k in range(int((hem_y - top_y - 30) / 24) + 1)]
    else:
        neck_pts = NECKS[neck]
        left += neck_pts[:-1]
        nx = neck_pts[-1][0]
        if strap:
            # Straps rest on the shoulder line, and the armhole closes at the armpit so nothing worn
            # under shows at the side.
            sx0, sx1 = nx - 4, nx - 4 - strap
            left += [(nx, neck_pts[-1][1], "c"), (sx0, shoulder_y(sx0, grow) - 1, "c"),
                     (sx1, shoulder_y(sx1, grow) - 1, "c"), (torso_x(ARMPIT_Y, grow) + 1, ARMPIT_Y + 2, "c")]
        else:
            left += [(nx, neck_pts[-1][1], "c")] + [pt for pt in shoulder_line(grow) if pt[0] < nx - 6]
            left += [(260 - grow, 404), (270 - grow, 428), (torso_x(ARMPIT_Y, grow), ARMPIT_Y)]
        ys = [ARMPIT_Y + 30 + k * 24 for k in range(int((hem_y - ARMPIT_Y - 30) / 24) + 1)]
    left += [(side_x(y, grow, flare, hem_y, loose), y) for y in ys if y < hem_y - 8]
    left += [(side_x(hem_y, grow, flare, hem_y, loose), hem_y, "c"), (CX, hem_y + hem_drop)]
    return symmetric(left)


def hem_strip(hem_y, grow, h, flare=0.0, loose=False, hem_drop=4.0, gap=None):
    """A band h tall along the hem of torso_piece(hem_y=hem_y, grow=grow, flare=flare, loose=loose),
    following its sides and its curved hem. With gap, the two halves of an open front, each
    stopping gap short of the centre line."""
    y0 = hem_y - h
    outer = [(side_x(y0, grow, flare, hem_y, loose), y0, "c"), (side_x(hem_y, grow, flare, hem_y, loose), hem_y, "c")]
    if gap is not None:
        half = [(CX - gap, y0 + hem_drop, "c")] + outer + [(CX - gap, hem_y + hem_drop, "c")]
        return [half, mirror(half)]
    return symmetric([(CX, y0 + hem_drop)] + outer + [(CX, hem_y + hem_drop)])


def sleeve(t1, grow=5.0, flare=0.0, t0=0.0):
    """Left sleeve from the shoulder to t1 (1 = elbow, 2 = wrist)."""
    return arm_band(t0, t1, grow, cap_top=(t0 == 0.0), flare=flare)


def pair(pts):
    return [pts, mirror(pts)]


def span(poly, y):
    """Leftmost and rightmost x where an outline crosses the row y, or None."""
    cuts = []
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i][:2], poly[(i + 1) % n][:2]
        if (y1 > y) != (y2 > y):
            cuts.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return (min(cuts), max(cuts)) if cuts else None


def underarm(torso, left_sleeve, close=10.0, step=4.0):
    """The slot between a left sleeve and the torso, from the armpit down to where they part by
    `close`: filled, so the two outlines don't run together into a dark wedge there. None when
    they never come that close."""
    inner, side = [], []
    y = ARMPIT_Y - 24
    while y < ARMPIT_Y + 400:
        s, t = span(left_sleeve, y), span(torso, y)
        y += step
        if not s or not t:
            if inner:
                break
            continue
        if t[0] - s[1] > close:
            break
        mid = (s[1] + t[0]) / 2
        inner.append((min(s[1], mid), y - step))
        side.append((max(t[0], mid), y - step))
    if len(inner) < 2:
        return None
    return [inner[0] + ("c",)] + inner[1:-1] + [inner[-1] + ("c",), side[-1] + ("c",)] + list(
        reversed(side[1:-1])) + [side[0] + ("c",)]


def with_sleeves(torso, left_sleeve):
    """A torso (or a jacket's left front panel first, then the rest) with its pair of sleeves and
    the underarm fill between them."""
    torsos = torso if isinstance(torso[0], list) else [torso]
    gap = underarm(torsos[0], left_sleeve)
    return torsos + pair(left_sleeve) + (pair(gap) if gap else [])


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
