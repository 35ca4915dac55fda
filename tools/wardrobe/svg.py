"""Small SVG writer for the wardrobe pictures.

Only the subset the game's SVG loader understands is produced: <svg>, <g>, <path>, <ellipse>,
<circle>, <rect>, <linearGradient>/<radialGradient> in <defs>, and presentation attributes.
Every drawn point is recorded so a picture can be re-framed as a tight thumbnail.
"""

import colorsys
import math

CANVAS_W = 720
CANVAS_H = 1152
OUTLINE = 3.0  # one line weight for every picture, in canvas pixels


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, round(v * 255))) for v in rgb)


def shade(c, light=1.0, sat=1.0):
    """Same hue, lightness and saturation scaled."""
    h, l, s = colorsys.rgb_to_hls(*hex_rgb(c))
    return rgb_hex(colorsys.hls_to_rgb(h, max(0.0, min(1.0, l * light)), max(0.0, min(1.0, s * sat))))


def outline_of(c):
    """The thin darker line of the same hue that rims every shape."""
    h, l, s = colorsys.rgb_to_hls(*hex_rgb(c))
    return rgb_hex(colorsys.hls_to_rgb(h, l * 0.68, s * 0.55))


def highlight_of(c):
    h, l, s = colorsys.rgb_to_hls(*hex_rgb(c))
    return rgb_hex(colorsys.hls_to_rgb(h, l + (1.0 - l) * 0.55, s))


def fmt(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def mirror(points, cx=360.0):
    return [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in points]


def smooth_path(points, closed=True):
    """Catmull-Rom spline through the points as cubic Beziers. A point with a third element
    "c" is a sharp corner."""
    n = len(points)
    if n < 2:
        return ""
    pts = [(float(p[0]), float(p[1])) for p in points]
    corner = [len(p) > 2 and p[2] == "c" for p in points]
    out = ["M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    segs = n if closed else n - 1
    for i in range(segs):
        p1, p2 = pts[i], pts[(i + 1) % n]
        p0 = pts[(i - 1) % n] if (closed or i > 0) else p1
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        if corner[i]:
            c1 = p1
        else:
            c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        if corner[(i + 1) % n]:
            c2 = p2
        else:
            c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        out.append("C%s %s %s %s %s %s" % tuple(fmt(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])))
    if closed:
        out.append("Z")
    return " ".join(out)


def ellipse_points(cx, cy, rx, ry, n=16, rot=0.0, start=0.0, end=360.0):
    r = math.radians(rot)
    pts = []
    full = abs(end - start) >= 360.0
    count = n if full else n + 1
    for i in range(count):
        a = math.radians(start + (end - start) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return pts


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a), "c"))
    return pts


def heart_points(cx, cy, s):
    """A heart about 2*s wide, centred near (cx, cy)."""
    raw = [(0, -0.55), (0.35, -1.0), (0.85, -0.85), (1.0, -0.35), (0.7, 0.25), (0, 0.95, "c"),
           (-0.7, 0.25), (-1.0, -0.35), (-0.85, -0.85), (-0.35, -1.0), (0, -0.55, "c")]
    return [(cx + p[0] * s, cy + p[1] * s) + tuple(p[2:]) for p in raw[:-1]]


class Picture:
    """One SVG picture on the shared canvas."""

    def __init__(self):
        self._defs = []
        self._body = []
        self._grads = {}
        self.xs = []
        self.ys = []

    # -- bookkeeping -------------------------------------------------------------------------
    def _track(self, points, pad=0.0):
        for p in points:
            self.xs += [p[0] - pad, p[0] + pad]
            self.ys += [p[1] - pad, p[1] + pad]

    def bbox(self):
        if not self.xs:
            return (0.0, 0.0, 1.0, 1.0)
        return (min(self.xs), min(self.ys), max(self.xs), max(self.ys))

    def raw(self, text):
        self._body.append(text)

    # -- paints ------------------------------------------------------------------------------
    def grad(self, base, top=None, vertical=True):
        """A gentle two-stop gradient, lighter at the top (or left)."""
        top = top or highlight_of(base)
        key = (base, top, vertical)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            x2, y2 = ("0", "1") if vertical else ("1", "0")
            self._defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
                              '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                              '</linearGradient>' % (gid, x2, y2, top, base))
            self._grads[key] = gid
        return "url(#%s)" % self._grads[key]

    def radial(self, inner, outer):
        key = ("r", inner, outer)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            self._defs.append('<radialGradient id="%s" cx="0.4" cy="0.35" r="0.7">'
                              '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                              '</radialGradient>' % (gid, inner, outer))
            self._grads[key] = gid
        return "url(#%s)" % self._grads[key]

    # -- shapes ------------------------------------------------------------------------------
    def shape(self, points, color, line=None, width=OUTLINE, flat=False, opacity=None, closed=True):
        """A filled, outlined smooth shape. `line` False draws no outline."""
        self._track(points, width)
        fill = color if flat else self.grad(color)
        attrs = 'd="%s" fill="%s"' % (smooth_path(points, closed), fill)
        if line is not False:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (line or outline_of(color), fmt(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt2(opacity)
        self._body.append("<path %s/>" % attrs)

    def merged(self, shapes, color, line=None, width=OUTLINE, flat=False):
        """Several overlapping shapes drawn as one silhouette: outlines first, fills over them,
        so no seam shows where the parts meet."""
        line = line or outline_of(color)
        fill = color if flat else self.grad(color)
        for pts in shapes:
            self._track(pts, width)
            self._body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                              % (smooth_path(pts), line, line, fmt(2 * width)))
        for pts in shapes:
            self._body.append('<path d="%s" fill="%s"/>' % (smooth_path(pts), fill))

    def line(self, points, color, width=2.0, opacity=None, cap="round"):
        """An open stroke (seams, folds, strands)."""
        self._track(points, width)
        attrs = 'd="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"' % (
            smooth_path(points, closed=False), color, fmt(width), cap)
        if opacity is not None:
            attrs += ' stroke-opacity="%s"' % fmt2(opacity)
        self._body.append("<path %s/>" % attrs)

    def ellipse(self, cx, cy, rx, ry, color, line=None, width=OUTLINE, flat=False, opacity=None):
        self._track([(cx - rx, cy - ry), (cx + rx, cy + ry)], width)
        fill = color if flat else self.radial(highlight_of(color), color)
        attrs = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill)
        if line is not False:
            attrs += ' stroke="%s" stroke-width="%s"' % (line or outline_of(color), fmt(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt2(opacity)
        self._body.append("<ellipse %s/>" % attrs)

    def dot(self, cx, cy, r, color, opacity=None):
        self._track([(cx - r, cy - r), (cx + r, cy + r)])
        attrs = 'cx="%s" cy="%s" r="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(r), color)
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt2(opacity)
        self._body.append("<circle %s/>" % attrs)

    def polygon(self, points, color, line=None, width=OUTLINE, flat=True, opacity=None):
        self.shape([(p[0], p[1], "c") for p in points], color, line, width, flat, opacity)

    # -- output ------------------------------------------------------------------------------
    def svg(self, view=None):
        """The picture on the shared canvas, or re-framed on `view` (x, y, w, h) at 1:1 size."""
        if view is None:
            x, y, w, h = 0, 0, CANVAS_W, CANVAS_H
        else:
            x, y, w, h = view
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (fmt(w), fmt(h), fmt(x), fmt(y), fmt(w), fmt(h)))
        defs = "<defs>%s</defs>" % "".join(self._defs) if self._defs else ""
        return "\n".join([head, defs] + self._body + ["</svg>", ""])

    def crop_view(self, margin=10.0):
        """A square frame around everything drawn, with a little margin."""
        x0, y0, x1, y1 = self.bbox()
        side = max(x1 - x0, y1 - y0) + 2 * margin
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        return (round(cx - side / 2), round(cy - side / 2), math.ceil(side), math.ceil(side))


def fmt2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")
