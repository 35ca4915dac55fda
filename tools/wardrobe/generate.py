#!/usr/bin/env python3
"""Writes the whole wardrobe: doll pictures, catalogs, items, attachments, thumbnails and tab
icons, so every picture shares one look and can be adjusted in one place.

    python3 tools/wardrobe/generate.py [ASSETS_DIR]

Everything under the directories it owns is rewritten; files it no longer makes are removed.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the tree free of caches

import body  # noqa: E402
import catalog_face  # noqa: E402
import catalog_hair  # noqa: E402
import catalog_head  # noqa: E402
import catalog_lower  # noqa: E402
import catalog_more  # noqa: E402
import catalog_upper  # noqa: E402
from files import write, write_json  # noqa: E402
from svg import Picture, fmt  # noqa: E402
from wardrobe import ATTACHMENTS, CATALOGS, ITEMS, SHARED, TAB_ORDER, folder_of  # noqa: E402

OWNED = ["Pictures/Doll", "Pictures/Items", "Pictures/Tabs", "Data/Catalog", "Data/ItemData", "Data/Attachment",
         "Data/Doll"]

DEFAULTS = {"bra": "Inner_upper_01_simple_bra", "underwear": "Inner_lower_01_plain_briefs",
            "eyesDefault": "Eyes_01_bright", "hairDefault": "Hair_front_01_bob", "skinDefault": "Skin_02_peach"}


def vec(v):
    return [float(x) if isinstance(x, float) and not x.is_integer() else int(x) for x in v]


def item_json(it, picture_dir):
    data = {"_itemID": it.id, "_catalog": it.catalog,
            "_previewTexture": "", "_mainTexture": [], "_renderType": "SPRITE", "_layerOffset": it.offset,
            "_position": [0, 0, 0], "_rotation": [0, 0, 0], "_scale": [1, 1, 1], "_itemColor": vec(it.color),
            "_attachment": [{"ItemData": a, "Position": [0, 0, 0], "Rotation": [0, 0, 0], "Scale": [1, 1, 1]}
                            for a in it.attach],
            "_conflict": list(it.conflict), "_lockType": it.lock, "_extraData": ""}
    if it.picture:
        data["_mainTexture"] = [it.picture]
    elif it.draw:
        data["_mainTexture"] = ["%s/%s.svg" % (picture_dir, it.name)]
    if it.draw and it.thumbnail:
        data["_previewTexture"] = "%s/%s_preview.svg" % (picture_dir, it.name)
    return data


def render(it):
    p = Picture()
    it.draw(p)
    return p


def write_item(root, it, data_dir, picture_dir):
    if it.draw:
        p = render(it)
        if not it.picture:
            write(root, "%s/%s.svg" % (picture_dir, it.name), p.svg())
        if it.thumbnail:
            write(root, "%s/%s_preview.svg" % (picture_dir, it.name), p.svg(p.crop_view()))
    write_json(root, "%s/%s.json" % (data_dir, it.name), item_json(it, picture_dir))


def tab_icon(cat):
    """A round pastel badge with the catalog's sample item framed inside."""
    size = 96
    p = Picture()
    cat.icon(p)
    x, y, w, h = p.crop_view(margin=4)
    inner = 70.0
    k = inner / w
    tx, ty = (size - inner) / 2 - x * k, (size - inner) / 2 - y * k
    svg = p.svg()
    defs_start = svg.find("<defs>")
    defs = svg[defs_start:svg.find("</defs>") + 7] if defs_start >= 0 else ""
    body_start = svg.find("</defs>") + 7 if defs_start >= 0 else svg.find(">") + 1
    content = svg[body_start:svg.rfind("</svg>")].strip()
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (size, size, size, size),
        defs,
        '<circle cx="48" cy="48" r="45" fill="%s" stroke="%s" stroke-width="2.5"/>' % (cat.badge, cat.badge_line),
        '<g transform="translate(%s %s) scale(%s)">' % (fmt(tx), fmt(ty), "%.4f" % k),
        content, "</g>", "</svg>", ""])


def check():
    """Authoring rules the game relies on; a broken rule stops the run with the asset named."""
    problems = []
    by_cat = {}
    for it in ITEMS:
        ids = by_cat.setdefault(it.catalog, set())
        if it.id in ids:
            problems.append("%s: _itemID %d repeats in %s" % (it.name, it.id, it.catalog))
        ids.add(it.id)
        slot = CATALOGS[it.catalog].slot
        if slot == "UPPER" and "Inner_upper" in it.conflict:
            problems.append("%s: an Upper item must not cover Inner_upper" % it.name)
        stops = {16: 1, 8: 3, 5: 2}
        if len(it.attach) >= stops.get(it.id, 99) and not it.special:
            problems.append("%s: _itemID %d stops its attachments early" % (it.name, it.id))
        for a in it.attach:
            if a not in ATTACHMENTS:
                problems.append("%s: attachment %s is not defined" % (it.name, a))
        for c in it.conflict:
            if c not in CATALOGS:
                problems.append("%s: conflict %s is not a catalog" % (it.name, c))
    for name in CATALOGS:
        if not by_cat.get(name):
            problems.append("%s: catalog has no items" % name)
    for key, name in DEFAULTS.items():
        if not any(it.name == name for it in ITEMS):
            problems.append("Doll: %s names %s, which is not an item" % (key, name))
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    root = os.path.abspath(root)
    for mod in (catalog_hair, catalog_face, catalog_head, catalog_upper, catalog_lower, catalog_more):
        mod.register()
    problems = check()
    if problems:
        for line in problems:
            print(line, file=sys.stderr)
        return 1
    for rel in OWNED:
        shutil.rmtree(os.path.join(root, rel), ignore_errors=True)

    write(root, "Pictures/Doll/body.svg", body.body_picture().svg())
    write(root, "Pictures/Doll/hand.svg", body.hand_picture().svg())
    for rel, draw in SHARED.items():
        p = Picture()
        draw(p)
        write(root, rel, p.svg(p.crop_view()))
    for cat in CATALOGS.values():
        write_json(root, "Data/Catalog/%s.json" % cat.name,
                   {"_catalogID": TAB_ORDER.index(cat.name), "_catalogName": cat.name, "_layerIndex": cat.layer,
                    "_slotID": cat.slot, "_preview": "Pictures/Tabs/%s.svg" % cat.name})
        write(root, "Pictures/Tabs/%s.svg" % cat.name, tab_icon(cat))
    for it in ITEMS:
        folder = folder_of(it.catalog)
        write_item(root, it, "Data/ItemData/" + folder, "Pictures/Items/" + folder)
    for it in ATTACHMENTS.values():
        write_item(root, it, "Data/Attachment", "Pictures/Items/Attachment")

    doll = {"body": "Pictures/Doll/body.svg", "hand": "Pictures/Doll/hand.svg", "handLayer": 28, "bodyLayer": 10}
    doll.update(DEFAULTS)
    doll["tabs"] = TAB_ORDER
    write_json(root, "Data/Doll/Doll.json", doll)
    print("wrote %d items, %d attachments, %d catalogs under %s" % (len(ITEMS), len(ATTACHMENTS), len(CATALOGS), root))
    return 0


if __name__ == "__main__":
    sys.exit(main())
