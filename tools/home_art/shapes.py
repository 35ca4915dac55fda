"""Drawing helpers shared by the home pictures, on top of the wardrobe's SVG writer."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "wardrobe"))
sys.dont_write_bytecode = True  # keep the tree free of caches

from svg import OUTLINE, Picture, ellipse_points, fmt, outline_of, smooth_path  # noqa: E402,F401

# One pastel palette for the whole home screen, the same family as the wardrobe's badges.
PINK = "#F7B9CF"
ROSE = "#F29BB6"
PEACH = "#F9CDA8"
BUTTER = "#FBE49A"
MINT = "#BDE5CC"
LEAF = "#A8D8A0"
SKY = "#BCDDF2"
LILAC = "#D3C3F0"
CREAM = "#FFF7EC"
WHITE = "#FFFFFF"
COCOA = "#C9A08A"
RAINBOW = [ROSE, PEACH, BUTTER, MINT, SKY, LILAC]


def rect_points(x, y, w, h):
    return [(x, y, "c"), (x + w, y, "c"), (x + w, y + h, "c"), (x, y + h, "c")]


def rounded_points(x, y, w, h, r, step=4):
    """A rounded rectangle as smooth points: quarter arcs at the corners, and points along the straight
    edges so the spline keeps them straight."""
    pts = []
    corners = [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)]
    for i, (cx, cy, a0) in enumerate(corners):
        pts += ellipse_points(cx, cy, r, r, n=step, start=a0, end=a0 + 90)
        nx, ny, _ = corners[(i + 1) % 4]
        ex, ey = cx + r * math.cos(math.radians(a0 + 90)), cy + r * math.sin(math.radians(a0 + 90))
        tx, ty = nx + r * math.cos(math.radians(a0 + 90)), ny + r * math.sin(math.radians(a0 + 90))
        # a short edge gets no inner points: closely spaced points would make the spline overshoot
        if math.hypot(tx - ex, ty - ey) > 2 * r:
            for k in (1, 2):
                pts.append((ex + (tx - ex) * k / 3, ey + (ty - ey) * k / 3))
    # nearly coincident points (where a short edge joins two arcs) would loop the spline as well
    kept = []
    for p in pts:
        if not kept or math.hypot(p[0] - kept[-1][0], p[1] - kept[-1][1]) > r * 0.15:
            kept.append(p)
    if len(kept) > 2 and math.hypot(kept[0][0] - kept[-1][0], kept[0][1] - kept[-1][1]) <= r * 0.15:
        kept.pop()
    return kept


def sky(pic, top, bottom, x=0, y=0, w=720, h=1280):
    """A plain gradient band with no outline (skies, walls, water)."""
    pic.raw('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (fmt(x), fmt(y), fmt(w), fmt(h), pic.grad(bottom, top)))


def stroke(pic, points, color, width, closed=False, opacity=None):
    """A thick stroke of the given colour (closed strokes ring a shape)."""
    pic._track(points, width / 2)
    attrs = ('d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"'
             % (smooth_path(points, closed), color, fmt(width)))
    if opacity is not None:
        attrs += ' stroke-opacity="%s"' % fmt(opacity)
    pic.raw("<path %s/>" % attrs)


def outlined_strokes(pic, strokes, color, width):
    """Strokes drawn as one outlined band: the darker rims first, the fills over them, so crossings join."""
    for pts, closed in strokes:
        stroke(pic, pts, outline_of(color), width + 2 * OUTLINE, closed)
    for pts, closed in strokes:
        stroke(pic, pts, color, width, closed)


def cloud(pic, cx, cy, s, color=WHITE, line=None):
    """A puffy cloud about 2.4*s wide."""
    puffs = [(-0.75, 0.15, 0.55), (-0.25, -0.2, 0.62), (0.35, -0.12, 0.58), (0.8, 0.18, 0.45), (0.05, 0.25, 0.6)]
    shapes = [ellipse_points(cx + dx * s, cy + dy * s, r * s, r * s * 0.85, n=14) for dx, dy, r in puffs]
    pic.merged(shapes, color, line=line or "#C9DCEB", flat=True)


def flower(pic, cx, cy, r, petal, centre=BUTTER, petals=5, rot=0.0):
    for i in range(petals):
        a = math.radians(rot + 360.0 * i / petals)
        pic.ellipse(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62, r * 0.5, r * 0.5, petal,
                    width=max(1.5, OUTLINE * r / 40))
    pic.ellipse(cx, cy, r * 0.34, r * 0.34, centre, width=max(1.5, OUTLINE * r / 40))


def sparkle(pic, cx, cy, r, color=WHITE, opacity=None):
    pts = [(cx, cy - r, "c"), (cx + r * 0.22, cy - r * 0.22, "c"), (cx + r, cy, "c"), (cx + r * 0.22, cy + r * 0.22, "c"),
           (cx, cy + r, "c"), (cx - r * 0.22, cy + r * 0.22, "c"), (cx - r, cy, "c"), (cx - r * 0.22, cy - r * 0.22, "c")]
    pic.shape(pts, color, line=False, flat=True, opacity=opacity)


def face(pic, cx, cy, s, cheeks=ROSE):
    """A small happy face: two eyes, a smile, blushing cheeks."""
    ink = "#7A5A6A"
    pic.dot(cx - s, cy, s * 0.22, ink)
    pic.dot(cx + s, cy, s * 0.22, ink)
    pic.line([(cx - s * 0.45, cy + s * 0.45), (cx, cy + s * 0.75), (cx + s * 0.45, cy + s * 0.45)], ink, width=max(2, s * 0.16))
    pic.dot(cx - s * 1.6, cy + s * 0.5, s * 0.35, cheeks, opacity=0.55)
    pic.dot(cx + s * 1.6, cy + s * 0.5, s * 0.35, cheeks, opacity=0.55)
