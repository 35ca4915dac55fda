#!/usr/bin/env python3
"""Finds where the default underwear shows through or past the clothes meant to cover it.

    python3 tools/wardrobe/show_through.py DOLL_SHOT [ASSETS_DIR]

Copies the assets, paints the default bra and underwear in marker colours, dresses the doll
with every top, bottom and dress through doll_shot, exactly as the game draws it, and counts the marker pixels left in sight.
Prints one line per outfit that leaves any, and exits 1 when there is one.
"""

import json
import multiprocessing
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

MARKERS = {"bra": (0, 0, 255), "underwear": (0, 255, 0)}


def read_png(path):
    """RGBA rows of an 8-bit RGBA PNG (what doll_shot writes)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour != 6:
                raise ValueError("%s: not an 8-bit RGBA PNG" % path)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = row[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        prev = row
    return width, height, rows


def count_marker(path, rgb):
    """Marker pixels, and the rows they span, allowing for the blend at anti-aliased edges."""
    _, _, rows = read_png(path)
    hits, ys = 0, []
    for y, row in enumerate(rows):
        n = 0
        for x in range(0, len(row), 4):
            px = row[x:x + 3]
            if all((v >= 200) if m else (v <= 60) for v, m in zip(px, rgb)):
                n += 1
        if n:
            hits += n
            ys.append(y)
    return hits, (min(ys), max(ys)) if ys else None


def paint(svg, hexc):
    """Every colour in the picture replaced by one, outlines included."""
    return re.sub(r'(fill|stroke|stop-color)="#[0-9A-Fa-f]{6}"', r'\1="%s"' % hexc, svg)


def items_of(assets, folder):
    path = os.path.join(assets, "Data/ItemData", folder)
    return [f[:-5] for f in sorted(os.listdir(path)) if f.endswith(".json") and "_00_none" not in f]


def check_outfit(job):
    shot, tree, out, worn, hidden = job
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    subprocess.run([shot, tree, out] + worn, check=True, env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    lines = []
    for key in hidden:
        hits, span = count_marker(out, MARKERS[key])
        if hits:
            lines.append("%s: %d pixels of the %s show, rows %d-%d" % (" + ".join(worn), hits, key, span[0], span[1]))
    return lines


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    shot = os.path.abspath(sys.argv[1])
    assets = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "../../assets"))
    work = tempfile.mkdtemp(prefix="show_through_")
    try:
        tree = os.path.join(work, "assets")
        shutil.copytree(assets, tree)
        with open(os.path.join(tree, "Data/Doll/Doll.json")) as f:
            doll = json.load(f)
        for key, rgb in MARKERS.items():
            name = doll[key]
            folder = None
            for root, _, files in os.walk(os.path.join(tree, "Data/ItemData")):
                if name + ".json" in files:
                    folder = root
            with open(os.path.join(folder, name + ".json")) as f:
                item = json.load(f)
            for pic in item["_mainTexture"]:
                p = os.path.join(tree, pic)
                with open(p) as f:
                    svg = f.read()
                with open(p, "w") as f:
                    f.write(paint(svg, "#%02X%02X%02X" % rgb))

        # Tops hide the bra, bottoms the underwear, dresses both. Layers only ever add cover, so an
        # outfit of several pieces hides whatever its pieces hide alone; jackets are worn open.
        outfits = [([u], ["bra"]) for u in items_of(tree, "Upper")]
        outfits += [([lo], ["underwear"]) for lo in items_of(tree, "Lower")]
        outfits += [([d], ["bra", "underwear"]) for d in items_of(tree, "Dress")]
        jobs = [(shot, tree, os.path.join(work, "shot%d.png" % k), worn, hidden)
                for k, (worn, hidden) in enumerate(outfits)]
        with multiprocessing.Pool(4) as pool:
            lines = [line for found in pool.map(check_outfit, jobs) for line in found]
        for line in lines:
            print(line)
        faults = len(lines)
        print("%d outfits checked, %d show-through faults" % (len(outfits), faults))
        return 1 if faults else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
