"""Hats, head extras and neck pieces."""

import math

from body import CX, EYE_DX, EYE_Y
from garment import bow, ring
from svg import ellipse_points, heart_points, mirror, outline_of, shade, star_points
from wardrobe import add, add_none, set_icon

PINK, CREAM, LAVENDER, MINT, SKY, LILAC, CORAL, LEMON, GOLD = (
    "#F7B7C9", "#FFF4E4", "#CDBDF0", "#B8E6CF", "#B5D8F5", "#E6C3EE", "#F7A8A0", "#FBE7A1", "#F8D77A")


def rotated(pts, cx, cy, deg):
    a = math.radians(deg)
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a))
            + tuple(q[2:]) for q in pts for x, y in [q[:2]]]


# --- hats -------------------------------------------------------------------------------------
def beret(p):
    p.shape(rotated(ellipse_points(344, 66, 122, 38, 18), 344, 66, -8), PINK)
    p.line(rotated([(250, 82), (344, 96), (440, 70)], 344, 66, -8), outline_of(PINK), 2.0, opacity=0.6)
    p.ellipse(352, 26, 7, 9, shade(PINK, 0.9))


def sun_hat(p):
    straw = "#F3DDA6"
    p.ellipse(CX, 112, 196, 36, straw)
    p.shape([(262, 112, "c"), (268, 60), (300, 34), (CX, 28), (420, 34), (452, 60), (458, 112, "c")], straw)
    p.shape([(264, 92, "c"), (456, 92, "c"), (457, 112, "c"), (263, 112, "c")], "#F7A8C0", width=2.0, flat=True)
    bow(p, 420, 100, 16, "#F7A8C0")
    for k in range(-4, 5):
        p.line([(CX + k * 40, 100), (CX + k * 44, 140)], shade(straw, 0.88), 2.0)


def beanie(p):
    p.shape([(246, 138, "c"), (248, 90), (280, 48), (CX, 30), (440, 48), (472, 90), (474, 138, "c")], MINT)
    p.shape([(242, 112, "c"), (478, 112, "c"), (480, 148, "c"), (240, 148, "c")], shade(MINT, 0.93), width=2.5, flat=True)
    for k in range(-5, 6):
        p.line([(CX + k * 20, 116), (CX + k * 20, 144)], outline_of(MINT), 2.0, opacity=0.5)
    p.shape(ring(CX, 24, 24, 22, 16), "#FFFFFF", line="#C8C2D4")


def witch_hat(p):
    col = "#B7A4E6"
    p.shape([(274, 112, "c"), (310, 70), (350, 34), (400, 10, "c"), (396, 44), (420, 80), (446, 112, "c")], col)
    p.ellipse(CX, 116, 176, 26, col)
    p.shape([(278, 96, "c"), (442, 96, "c"), (446, 112, "c"), (274, 112, "c")], PINK, width=2.0, flat=True)
    p.shape(star_points(340, 66, 11, 5), LEMON, line=False, flat=True)
    p.shape(star_points(388, 40, 7, 3), LEMON, line=False, flat=True)


def crown(p):
    pts = [(282, 96, "c"), (276, 36, "c"), (310, 66, "c"), (334, 22, "c"), (CX, 58, "c"), (386, 22, "c"), (410, 66, "c"),
           (444, 36, "c"), (438, 96, "c")]
    p.shape(pts, GOLD)
    for x, y in [(276, 36), (334, 22), (386, 22), (444, 36)]:
        p.dot(x, y, 6, "#FFF3B0")
    for x, c in [(310, "#F49AB4"), (CX, "#9CC8F0"), (410, "#F49AB4")]:
        p.ellipse(x, 82, 8, 10, c, width=2.0)


def cap(p):
    p.shape([(246, 132, "c"), (252, 80), (290, 44), (CX, 34), (430, 44), (468, 80), (474, 132, "c")], SKY)
    p.shape([(250, 126, "c"), (CX, 118), (470, 126, "c"), (452, 150), (CX, 158), (268, 150)], shade(SKY, 0.93), width=2.5)
    p.line([(CX, 36), (CX, 118)], outline_of(SKY), 2.0)
    p.dot(CX, 36, 6, "#FFFFFF")
    p.shape(star_points(404, 88, 14, 6), "#FFFFFF", line=False, flat=True)


def bonnet(p):
    outer = [(254, 290, "c"), (230, 210), (226, 130), (250, 70), (300, 32), (CX, 20), (420, 32), (470, 70), (494, 130),
             (490, 210), (466, 290, "c"), (452, 230), (450, 170), (436, 110), (400, 80), (CX, 72), (320, 80), (284, 110),
             (270, 170), (268, 230)]
    p.shape(outer, CREAM)
    for x, y in [(262, 150), (290, 80), (CX, 50), (430, 80), (458, 150)]:
        for k in range(5):
            px, py = ellipse_points(x, y, 8, 8, 5)[k]
            p.dot(px, py, 5, "#F7A8C0")
        p.dot(x, y, 4, LEMON)
    for s in (1, -1):
        p.line([(CX - s * 102, 282), (CX - s * 60, 330), (CX - s * 14, 340)], "#F7A8C0", 5.0)
    bow(p, CX, 340, 14, "#F7A8C0")


# --- head extras ------------------------------------------------------------------------------
def hair_bow(p):
    bow(p, 296, 84, 34, "#F58AA8")


def flower_clip(p):
    cx, cy = 440, 118
    for k in range(5):
        petal = rotated(ellipse_points(cx, cy - 13, 9, 14, 10), cx, cy, 72 * k)
        p.shape(petal, "#FFFFFF", line="#D2C6DA", width=2.0)
    p.ellipse(cx, cy, 7, 7, LEMON, width=2.0)


def round_glasses(p):
    frame = "#8C6E9E"
    for s in (1, -1):
        cx = CX - s * EYE_DX
        p.shape(ring(cx, EYE_Y + 2, 34, 32, 18), "#FFFFFF", line=False, flat=True, opacity=0.18)
        p.line(ring(cx, EYE_Y + 2, 34, 32, 18) + [ring(cx, EYE_Y + 2, 34, 32, 18)[0]], frame, 4.0)
        p.line([(cx - s * 34, EYE_Y - 4), (cx - s * 52, EYE_Y - 12)], frame, 4.0)
    p.line([(CX - 14, EYE_Y - 2), (CX, EYE_Y - 8), (CX + 14, EYE_Y - 2)], frame, 4.0)


def heart_shades(p):
    frame = "#D9537D"
    for s in (1, -1):
        cx = CX - s * EYE_DX
        p.shape(heart_points(cx, EYE_Y + 4, 34), "#F06A96", line=frame, width=4.0, flat=True, opacity=0.88)
        p.ellipse(cx - 12, EYE_Y - 8, 7, 4, "#FFFFFF", line=False, flat=True, opacity=0.7)
        p.line([(cx - s * 32, EYE_Y - 8), (cx - s * 52, EYE_Y - 14)], frame, 4.0)
    p.line([(CX - 14, EYE_Y - 4), (CX, EYE_Y - 10), (CX + 14, EYE_Y - 4)], frame, 4.0)


def cat_ears(p):
    band = "#F3B3C6"
    for s in (1, -1):
        ear = [(CX - s * 62, 62, "c"), (CX - s * 104, 4, "c"), (CX - s * 112, 90, "c")]
        p.shape(ear, band)
        p.shape([(CX - s * 72, 62, "c"), (CX - s * 100, 26, "c"), (CX - s * 104, 76, "c")], "#FFFFFF", line=False, flat=True)
    p.line([(246, 140), (268, 80), (CX, 50), (452, 80), (474, 140)], outline_of(band), 10.0)
    p.line([(246, 140), (268, 80), (CX, 50), (452, 80), (474, 140)], band, 6.0)


def tiara(p):
    silver = "#E4E6F2"
    pts = [(296, 86, "c"), (310, 60, "c"), (328, 74, "c"), (CX, 36, "c"), (392, 74, "c"), (410, 60, "c"), (424, 86, "c"),
           (CX, 74)]
    p.shape(pts, silver)
    p.ellipse(CX, 62, 8, 10, "#9CC8F0", width=2.0)
    for x in (310, 410):
        p.dot(x, 64, 4, "#F49AB4")


def star_clips(p):
    for x, y, r in [(270, 120, 16), (290, 84, 12)]:
        p.shape(star_points(x, y, r, r * 0.45), LEMON, line=outline_of(LEMON), width=2.0)


def bunny_ears(p):
    band = "#FFFFFF"
    for s in (1, -1):
        ear = rotated(ellipse_points(CX - s * 52, -10 + 40, 22, 58, 16), CX - s * 52, 30, s * -12)
        p.shape(ear, band, line="#C9C2D6")
        p.shape(rotated(ellipse_points(CX - s * 52, 36, 10, 40, 14), CX - s * 52, 36, s * -12), "#F7C6D6", line=False, flat=True)
    p.line([(250, 130), (272, 74), (CX, 54), (448, 74), (470, 130)], "#C9C2D6", 10.0)
    p.line([(250, 130), (272, 74), (CX, 54), (448, 74), (470, 130)], band, 6.0)


# --- neck -------------------------------------------------------------------------------------
def pearls(p):
    for k in range(15):
        a = math.pi * (k / 14.0)
        p.ellipse(CX - 46 * math.cos(a), 352 + 42 * math.sin(a), 5.5, 5.5, "#FFFFFF", line="#C7C0D3", width=1.5)


def heart_pendant(p):
    p.line([(CX - 26, 344), (CX - 14, 386), (CX, 404), (CX + 14, 386), (CX + 26, 344)], "#D9B45C", 2.0)
    p.shape(heart_points(CX, 416, 12), "#F58AA8", line="#C25C7E", width=2.0)


def choker(p):
    p.shape([(CX - 23, 326, "c"), (CX + 23, 326, "c"), (CX + 23, 338, "c"), (CX - 23, 338, "c")], "#6F6488", width=2.0, flat=True)
    bow(p, CX, 334, 10, "#F58AA8")


def scarf(p):
    p.shape([(CX - 40, 324), (CX, 334), (CX + 40, 324), (CX + 56, 352), (CX, 374), (CX - 56, 352)], CORAL)
    p.shape([(CX + 14, 356, "c"), (CX + 42, 354, "c"), (CX + 52, 480, "c"), (CX + 22, 486, "c")], CORAL)
    for x in (CX + 28, CX + 38):
        p.line([(x - 6, 486), (x - 4, 500)], outline_of(CORAL), 3.0)
    p.line([(CX - 40, 346), (CX, 356), (CX + 40, 346)], outline_of(CORAL), 2.0, opacity=0.6)


def bow_tie(p):
    bow(p, CX, 356, 22, SKY)


def collar(p):
    for s in (1, -1):
        p.shape([(CX, 356, "c"), (CX - s * 20, 348), (CX - s * 40, 350), (CX - s * 46, 372), (CX - s * 28, 392), (CX - s * 4, 384)],
                "#FFFFFF", line="#C9C2D6", width=2.5)
    bow(p, CX, 366, 12, "#F28B9C")


def star_necklace(p):
    p.line([(CX - 30, 344), (CX - 16, 390), (CX, 404), (CX + 16, 390), (CX + 30, 344)], "#D9B45C", 2.0)
    p.shape(star_points(CX, 416, 14, 6), GOLD, line="#C9A94A", width=2.0)


def register():
    add_none("Hat")
    for slug, fn, lock, covers in [("beret", beret, "NONE", []), ("sun_hat", sun_hat, "NONE", []),
                                   ("beanie", beanie, "NONE", ["Hair_back"]), ("witch_hat", witch_hat, "ADS", []),
                                   ("crown", crown, "SHOP", []), ("cap", cap, "NONE", []),
                                   ("bonnet", bonnet, "ADS", ["Hair_back"])]:
        add("Hat", slug, fn, lock=lock, conflict=covers)
    set_icon("Hat", sun_hat)

    add_none("Head_extra")
    for slug, fn, lock in [("hair_bow", hair_bow, "NONE"), ("flower_clip", flower_clip, "NONE"),
                           ("round_glasses", round_glasses, "NONE"), ("heart_shades", heart_shades, "ADS"),
                           ("cat_ears", cat_ears, "NONE"), ("tiara", tiara, "BONUS"), ("star_clips", star_clips, "NONE"),
                           ("bunny_ears", bunny_ears, "ADS")]:
        add("Head_extra", slug, fn, lock=lock)
    set_icon("Head_extra", hair_bow)

    add_none("Neck")
    for slug, fn, lock in [("pearls", pearls, "NONE"), ("heart_pendant", heart_pendant, "NONE"), ("choker", choker, "NONE"),
                           ("scarf", scarf, "ADS"), ("bow_tie", bow_tie, "NONE"), ("collar", collar, "NONE"),
                           ("star_necklace", star_necklace, "SHOP")]:
        add("Neck", slug, fn, lock=lock)
    set_icon("Neck", heart_pendant)
