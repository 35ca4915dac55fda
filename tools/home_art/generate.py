#!/usr/bin/env python3
"""Writes the home screen's pictures and their data: the four picture sets (backgrounds, stickers, chat
boxes, letters), the home catalogs and the lock definitions, in the wardrobe's look.

    python3 tools/home_art/generate.py [ASSETS_DIR]

Everything under the directories it owns is rewritten; files it no longer makes are removed.
A picture's index in its set is its place in file name order, and the lock list follows that order.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "wardrobe"))
sys.dont_write_bytecode = True

from backgrounds import BACKGROUNDS, H, W  # noqa: E402
from files import write, write_json  # noqa: E402
from letters import LETTERS, SIZE  # noqa: E402
from stickers import BOX_CHATS, STICKERS  # noqa: E402

# (CatalogID, catalog asset name, slot, picture folder, canvas, pictures, locks by file stem)
SETS = [
    (0, "Background", "DEFAULT", "BG", (W, H), BACKGROUNDS,
     {"BG_04_night_sky": "ADS", "BG_06_winter": "ADS", "BG_07_rainbow": "BONUS"}),
    (1, "Sticker", "STICKER", "Sticker", (256, 256), STICKERS,
     {"Sticker_06_cupcake": "ADS", "Sticker_09_crown": "ADS", "Sticker_11_balloon": "ADS",
      "Sticker_13_moon": "SHOP", "Sticker_14_kitty": "BONUS"}),
    (2, "BoxChat", "BOX_CHAT", "BoxChat", (420, 260), BOX_CHATS,
     {"BoxChat_05_shout": "ADS", "BoxChat_07_sky": "ADS", "BoxChat_08_heart": "SHOP"}),
    (3, "Alphabet", "ALPHABET", "Alphabet", SIZE, LETTERS, {}),
]

OWNED = ["Pictures/" + s[3] for s in SETS] + ["Data/Home"]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    for rel in OWNED:
        shutil.rmtree(os.path.join(root, rel), ignore_errors=True)
    types = []
    for catalog_id, name, slot, folder, (w, h), pictures, locks in SETS:
        stems = sorted(stem for stem, _ in pictures)
        if stems != [stem for stem, _ in pictures]:
            sys.exit("%s: pictures must be listed in file name order" % folder)
        unknown = set(locks) - set(stems)
        if unknown:
            sys.exit("%s: locks name no picture: %s" % (folder, ", ".join(sorted(unknown))))
        for stem, draw in pictures:
            write(root, "Pictures/%s/%s.svg" % (folder, stem), draw().svg((0, 0, w, h)))
        preview = "Pictures/%s/%s.svg" % (folder, stems[0])
        write_json(root, "Data/Home/Catalog/%s.json" % name,
                   {"_catalogID": catalog_id, "_catalogName": name, "_layerIndex": 0, "_slotID": slot,
                    "_preview": preview})
        types.append({"Name": name, "Preview": preview,
                      "ItemsInHomes": [{"Lock_type": locks.get(stem, "NONE")} for stem in stems]})
    write_json(root, "Data/Home/ItemHomeSO.json", {"Items": types})
    # The saved dolls' tab, first on the home screen: its tiles are the saved dolls, not a picture set.
    write_json(root, "Data/Home/Catalog/Doll.json",
               {"_catalogID": -1, "_catalogName": "Doll", "_layerIndex": 0, "_slotID": "ITEM_MODEL",
                "_preview": "Pictures/UI/HomeTabDolls.svg"})


if __name__ == "__main__":
    main()
