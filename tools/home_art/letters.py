"""Bubble letters A to Z, 160 x 180: thick rounded strokes with the shared darker rim."""

from shapes import BUTTER, LILAC, MINT, PEACH, PINK, SKY, WHITE, Picture, ellipse_points, outlined_strokes, stroke

SIZE = (160, 180)
WIDTH = 26
COLOURS = [PINK, SKY, BUTTER, MINT, LILAC, PEACH]


def arc(cx, cy, rx, ry, start, end, n=14):
    return ellipse_points(cx, cy, rx, ry, n=n, start=start, end=end)


def c(*points):
    """A polyline with sharp corners."""
    return [(p[0], p[1], "c") for p in points]


O_RING = (arc(50, 60, 50, 60, 0, 360, n=20), True)

# Strokes on a 100 x 120 grid: (points, closed).
GLYPHS = {
    "A": [(c((2, 120), (50, 0), (98, 120)), False), (c((22, 78), (78, 78)), False)],
    "B": [(c((10, 0), (10, 120)), False),
          ([(10, 0, "c"), (60, 0), (84, 28), (60, 57), (10, 57, "c")], False),
          ([(10, 57, "c"), (66, 57), (92, 88), (66, 120), (10, 120, "c")], False)],
    "C": [(arc(54, 60, 50, 60, -42, -318), False)],
    "D": [(c((10, 0), (10, 120)), False), ([(10, 0, "c"), (52, 2), (94, 60), (52, 118), (10, 120, "c")], False)],
    "E": [(c((88, 0), (10, 0), (10, 120), (88, 120)), False), (c((10, 60), (72, 60)), False)],
    "F": [(c((88, 0), (10, 0), (10, 120)), False), (c((10, 60), (72, 60)), False)],
    "G": [(arc(52, 60, 50, 60, -40, -360), False), (c((102, 60), (62, 60)), False)],
    "H": [(c((10, 0), (10, 120)), False), (c((90, 0), (90, 120)), False), (c((10, 60), (90, 60)), False)],
    "I": [(c((50, 0), (50, 120)), False), (c((24, 0), (76, 0)), False), (c((24, 120), (76, 120)), False)],
    "J": [(c((30, 0), (86, 0)), False), ([(70, 0, "c"), (70, 84), (46, 118), (14, 96)], False)],
    "K": [(c((10, 0), (10, 120)), False), (c((88, 0), (12, 70)), False), (c((36, 48), (90, 120)), False)],
    "L": [(c((12, 0), (12, 120), (88, 120)), False)],
    "M": [(c((4, 120), (12, 0), (50, 78), (88, 0), (96, 120)), False)],
    "N": [(c((10, 120), (10, 0), (90, 120), (90, 0)), False)],
    "O": [O_RING],
    "P": [(c((10, 120), (10, 0)), False), ([(10, 0, "c"), (60, 0), (88, 32), (60, 64), (10, 64, "c")], False)],
    "Q": [O_RING, (c((62, 86), (100, 124)), False)],
    "R": [(c((10, 120), (10, 0)), False), ([(10, 0, "c"), (60, 0), (88, 32), (60, 64), (10, 64, "c")], False),
          (c((46, 64), (92, 120)), False)],
    "S": [([(86, 14), (50, 0), (14, 20), (28, 50), (72, 68), (88, 98), (50, 120), (10, 104)], False)],
    "T": [(c((2, 0), (98, 0)), False), (c((50, 0), (50, 120)), False)],
    "U": [([(10, 0, "c"), (10, 78), (50, 120), (90, 78), (90, 0, "c")], False)],
    "V": [(c((2, 0), (50, 120), (98, 0)), False)],
    "W": [(c((0, 0), (24, 120), (50, 40), (76, 120), (100, 0)), False)],
    "X": [(c((6, 0), (94, 120)), False), (c((94, 0), (6, 120)), False)],
    "Y": [(c((2, 0), (50, 62), (98, 0)), False), (c((50, 62), (50, 120)), False)],
    "Z": [(c((10, 0), (90, 0), (10, 120), (90, 120)), False)],
}


def letter(ch, index):
    ox, oy = 30, 30
    pic = Picture()
    strokes = [([(p[0] + ox, p[1] + oy) + tuple(p[2:]) for p in pts], closed) for pts, closed in GLYPHS[ch]]
    outlined_strokes(pic, strokes, COLOURS[index % len(COLOURS)], WIDTH)
    # a soft shine on the first stroke, as on the stickers
    first = strokes[0][0]
    stroke(pic, [first[0][:2], ((first[0][0] * 3 + first[1][0]) / 4, (first[0][1] * 3 + first[1][1]) / 4)],
           WHITE, 6, opacity=0.55)
    return pic


LETTERS = [("Alphabet_%s" % ch, (lambda ch, i: lambda: letter(ch, i))(ch, i))
           for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")]
