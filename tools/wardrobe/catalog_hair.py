"""Front and back hair. Hair is drawn in a light neutral; the game tints it with the hair colour."""

from body import CX
from svg import ellipse_points, mirror, highlight_of
from wardrobe import add, add_none, set_icon

HAIR = "#F7F4F9"
HAIR_LINE = "#ADA3B8"
STRAND = "#D5CCDD"
ICON_HAIR = "#C9906E"  # tab icons are not tinted, so they show a sample colour


def shade_for(col):
    if col == HAIR:
        return HAIR_LINE, STRAND
    from svg import outline_of, shade
    return outline_of(col), shade(col, 0.9)


def symmetric_front(outer_left, inner_left, bangs_left):
    """Closed hair outline from the left half: outer edge (bottom tip up to the top centre),
    inner edge (temple down to the bottom tip) and the fringe (temple to centre)."""
    right_outer = list(reversed(mirror(outer_left[:-1])))
    right_inner_up = list(reversed(mirror(inner_left)))
    fringe = mirror(bangs_left) + list(reversed(bangs_left[:-1]))
    return outer_left + right_outer + right_inner_up + fringe[1:-1] + inner_left


def draw_hair(p, shapes, strands=(), col=HAIR, shine=None):
    line, strand = shade_for(col)
    p.merged(shapes, col, line=line)
    for s in strands:
        p.line(s, strand, 2.2)
    if shine:
        p.line(shine, highlight_of(col) if col != HAIR else "#FFFFFF", 7.0, opacity=0.8)


CROWN = [(296, 62), (CX, 44)]


def bob(p, col=HAIR):
    outer = [(252, 338, "c"), (240, 292), (235, 230), (239, 162), (257, 104)] + CROWN
    inner = [(270, 140), (266, 206), (268, 270), (276, 332, "c")]
    bangs = [(270, 140), (286, 168, "c"), (298, 146), (320, 174, "c"), (336, 150), (CX, 172, "c")]
    shape = symmetric_front(outer, inner, bangs)
    strands = [[(330, 70), (314, 110), (312, 160)], [(390, 70), (406, 110), (408, 160)], [(CX, 60), (346, 110), (346, 160)],
               [(256, 200), (252, 260), (258, 320)], [(464, 200), (468, 260), (462, 320)]]
    draw_hair(p, [shape], strands, col, shine=[(292, 96), (320, 76), (352, 68)])


def side_swept(p, col=HAIR):
    shape = [(246, 392, "c"), (236, 320), (232, 240), (238, 160), (258, 100), (300, 58), (CX, 42), (420, 56), (462, 96),
             (484, 160), (490, 240), (488, 320), (476, 392, "c"), (462, 330), (456, 250), (452, 178), (436, 150),
             (400, 146), (350, 156), (300, 176), (278, 196, "c"), (270, 240), (268, 300), (266, 360)]
    strands = [[(300, 80), (360, 110), (420, 140)], [(260, 130), (320, 140), (380, 150)], [(250, 230), (246, 300), (252, 370)],
               [(474, 200), (478, 280), (472, 360)], [(390, 60), (430, 90), (448, 140)]]
    draw_hair(p, [shape], strands, col, shine=[(300, 92), (340, 74), (392, 72)])


def twin_buns(p, col=HAIR):
    buns = [ellipse_points(282, 84, 40, 38, 14), ellipse_points(438, 84, 40, 38, 14)]
    outer = [(256, 262, "c"), (242, 220), (240, 160), (257, 104)] + CROWN
    inner = [(270, 142), (266, 200), (270, 258, "c")]
    bangs = [(270, 142), (288, 166), (306, 150), (326, 170), (344, 152), (CX, 166)]
    shape = symmetric_front(outer, inner, bangs)
    line, strand = shade_for(col)
    p.merged(buns, col, line=line)
    for cx in (282, 438):
        p.line([(cx - 22, 76), (cx, 60), (cx + 22, 76)], strand, 2.2)
        p.line([(cx - 16, 96), (cx + 4, 86), (cx + 22, 100)], strand, 2.2)
    draw_hair(p, [shape], [[(326, 76), (312, 120)], [(394, 76), (408, 120)], [(CX, 66), (CX, 120)]], col,
              shine=[(296, 110), (324, 84), (354, 76)])


def pixie(p, col=HAIR):
    shape = [(262, 236, "c"), (246, 196), (242, 140), (262, 92), (304, 58), (CX, 44), (418, 54), (458, 88), (478, 140),
             (476, 200), (460, 236, "c"), (454, 184), (444, 150), (424, 168), (404, 146), (380, 170), (356, 144),
             (330, 166), (308, 142), (288, 164), (274, 150), (268, 196)]
    strands = [[(300, 80), (320, 120), (308, 150)], [(CX, 60), (370, 110), (380, 160)], [(420, 70), (430, 110), (424, 160)],
               [(256, 150), (256, 200)], [(466, 150), (466, 200)]]
    draw_hair(p, [shape], strands, col, shine=[(296, 96), (326, 74), (360, 66)])


def curly(p, col=HAIR):
    left = [(252, 380, "c"), (232, 356), (236, 322), (220, 296), (226, 262), (212, 232), (222, 198), (214, 164),
            (232, 134), (234, 100), (262, 84), (276, 54), (312, 52), (336, 30), (CX, 36)]
    inner = [(272, 150), (262, 210), (266, 280), (272, 340), (268, 378, "c")]
    bangs = [(272, 150), (290, 170), (306, 150), (326, 174), (344, 154), (CX, 172)]
    shape = symmetric_front(left, inner, bangs)
    curls = []
    for cx, cy in [(244, 220), (246, 300), (250, 350), (300, 90), (340, 70)]:
        curls.append([(cx - 10, cy), (cx, cy - 10), (cx + 10, cy), (cx, cy + 8)])
        curls.append(mirror(curls[-1]))
    draw_hair(p, [shape], curls, col, shine=[(288, 106), (314, 86), (344, 78)])


def long_locks(p, col=HAIR):
    outer = [(250, 450, "c"), (236, 380), (232, 300), (234, 220), (242, 150), (262, 98)] + CROWN
    inner = [(CX, 80, "c"), (320, 98), (288, 136), (272, 190), (268, 260), (272, 340), (268, 446, "c")]
    right = list(reversed(mirror(outer[:-1])))
    shape = outer + right + list(reversed(mirror(inner[1:]))) + inner
    strands = [[(CX, 60), (330, 80), (300, 110)], [(CX, 60), (390, 80), (420, 110)], [(252, 200), (250, 300), (256, 420)],
               [(468, 200), (470, 300), (464, 420)]]
    draw_hair(p, [shape], strands, col, shine=[(284, 112), (306, 88), (334, 74)])


def hime(p, col=HAIR):
    outer = [(246, 322, "c"), (240, 250), (238, 170), (254, 106)] + CROWN
    inner = [(268, 168, "c"), (270, 240), (272, 320, "c")]
    bangs = [(268, 168, "c"), (CX, 168)]
    shape = symmetric_front(outer, inner, bangs)
    strands = [[(310, 80), (300, 130), (300, 166)], [(CX, 60), (CX, 166)], [(410, 80), (420, 130), (420, 166)],
               [(256, 200), (256, 318)], [(464, 200), (464, 318)]]
    draw_hair(p, [shape], strands, col, shine=[(292, 98), (320, 78), (352, 70)])


# --- back hair --------------------------------------------------------------------------------
def back_straight(p, col=HAIR):
    shape = [(CX, 44), (296, 56), (252, 96), (232, 170), (226, 300), (222, 460), (232, 610, "c"), (268, 590),
             (300, 612, "c"), (CX, 580), (420, 612, "c"), (452, 590), (488, 610, "c"), (498, 460), (494, 300),
             (488, 170), (468, 96), (424, 56)]
    strands = [[(240, 300), (238, 450), (246, 590)], [(480, 300), (482, 450), (474, 590)]]
    draw_hair(p, [shape], strands, col)


def back_wavy(p, col=HAIR):
    left = [(CX, 44), (296, 56), (250, 98), (228, 170), (220, 250), (230, 320), (214, 400), (226, 480), (212, 560),
            (236, 640, "c"), (270, 610), (300, 646, "c"), (CX, 600)]
    shape = left + list(reversed(mirror(left[1:-1])))
    strands = [[(236, 260), (226, 330), (238, 400), (226, 480), (240, 600)]]
    strands.append(mirror(strands[0]))
    draw_hair(p, [shape], strands, col)


def twin_tails(p, col=HAIR):
    tail = [(258, 112, "c"), (222, 130), (196, 190), (188, 280), (198, 380), (190, 470), (204, 560), (232, 626, "c"),
            (236, 560), (226, 470), (236, 380), (228, 280), (240, 200), (262, 160, "c")]
    cap = [(CX, 44), (296, 56), (254, 96), (238, 160), (482, 160), (466, 96), (424, 56)]
    strands = [[(214, 200), (206, 300), (214, 400), (208, 520)]]
    strands.append(mirror(strands[0]))
    draw_hair(p, [tail, mirror(tail), cap], strands, col)


def ponytail(p, col=HAIR):
    tail = [(430, 60, "c"), (486, 40), (530, 70), (540, 140), (524, 230), (532, 320), (510, 420, "c"), (500, 330),
            (494, 240), (500, 160), (482, 100, "c")]
    cap = [(CX, 44), (296, 56), (254, 96), (240, 160), (480, 160), (466, 96), (424, 56)]
    draw_hair(p, [tail, cap], [[(500, 80), (516, 160), (506, 260), (512, 360)], [(488, 60), (470, 80)]], col)
    p.ellipse(470, 72, 14, 18, "#FFFFFF", line=HAIR_LINE)


def big_bun(p, col=HAIR):
    bun = ellipse_points(CX, 40, 48, 38, 16)
    cap = [(CX, 44), (296, 56), (254, 96), (240, 200), (262, 250), (458, 250), (480, 200), (466, 96), (424, 56)]
    draw_hair(p, [bun, cap], [[(326, 34), (CX, 18), (394, 34)], [(330, 54), (CX, 44), (390, 54)]], col)


def back_short(p, col=HAIR):
    shape = [(CX, 44), (296, 56), (252, 98), (236, 170), (238, 260), (250, 336, "c"), (CX, 350), (470, 336, "c"),
             (482, 260), (484, 170), (468, 98), (424, 56)]
    draw_hair(p, [shape], [], col)


def braids(p, col=HAIR):
    cap = [(CX, 44), (296, 56), (254, 96), (238, 170), (240, 300), (480, 300), (482, 170), (466, 96), (424, 56)]
    shapes = [cap]
    links = []
    for side in (1, -1):
        for k in range(7):
            cy = 330 + k * 44
            cx = CX - side * (118 - k * 1.5)
            pts = ellipse_points(cx, cy, 19 - k * 0.8, 26, 12)
            shapes.append(pts)
            links.append([(cx - 12, cy - 8), (cx, cy + 4), (cx + 12, cy - 8)])
    line, strand = shade_for(col)
    p.merged(shapes, col, line=line)
    for ln in links:
        p.line(ln, strand, 2.2)
    for side in (1, -1):
        cx = CX - side * 108
        p.ellipse(cx, 650, 16, 14, "#FFFFFF", line=HAIR_LINE)


def princess(p, col=HAIR):
    left = [(CX, 44), (296, 56), (248, 100), (222, 180), (212, 300), (200, 460), (192, 620), (210, 760), (246, 820, "c"),
            (280, 780), (320, 806, "c"), (CX, 770)]
    shape = left + list(reversed(mirror(left[1:-1])))
    strands = [[(226, 300), (214, 460), (212, 620), (236, 780)], [(246, 420), (240, 600), (268, 760)]]
    strands += [mirror(s) for s in strands]
    draw_hair(p, [shape], strands, col)


def register():
    fronts = [("bob", bob, "NONE"), ("side_swept", side_swept, "NONE"), ("twin_buns", twin_buns, "ADS"),
              ("pixie", pixie, "NONE"), ("curly", curly, "ADS"), ("long_locks", long_locks, "NONE"),
              ("hime", hime, "BONUS")]
    for slug, fn, lock in fronts:
        add("Hair_front", slug, fn, lock=lock)
    add_none("Hair_back")
    backs = [("long_straight", back_straight, "NONE"), ("long_wavy", back_wavy, "NONE"), ("twin_tails", twin_tails, "ADS"),
             ("ponytail", ponytail, "NONE"), ("big_bun", big_bun, "ADS"), ("short", back_short, "NONE"),
             ("braids", braids, "SHOP"), ("princess", princess, "ADS")]
    for slug, fn, lock in backs:
        add("Hair_back", slug, fn, lock=lock)
    set_icon("Hair_front", lambda p: bob(p, ICON_HAIR))
    set_icon("Hair_back", lambda p: back_wavy(p, ICON_HAIR))
