"""The wardrobe's registry: catalogs (name, slot, layer) and the items each catalog module adds."""

import re

TAB_ORDER = ["Hair_front", "Hair_back", "Eyes", "Eye_brow", "Lip", "Skin", "Upper", "Lower", "Dress", "Jacket",
             "Inner_upper", "Inner_lower", "Sock", "Shoe", "Hat", "Head_extra", "Neck", "Body_extra", "Back",
             "Wings"]


class Catalog:
    def __init__(self, name, slot, layer, badge, badge_line):
        self.name, self.slot, self.layer = name, slot, layer
        self.badge, self.badge_line = badge, badge_line
        self.icon = None  # draws the tab icon's content on a Picture


CATALOGS = {c.name: c for c in [
    Catalog("Wings", "WINGS", 2, "#E4F3FB", "#9CC6DD"),
    Catalog("Back", "BACK", 3, "#FCEBDD", "#E0B08C"),
    Catalog("Hair_back", "HAIR_BACK", 5, "#F6E6DD", "#CFA58F"),
    Catalog("Sock", "SOCK", 12, "#F9E3EF", "#DDA0C0"),
    Catalog("Shoe", "SHOE", 14, "#FBE3E3", "#E0A0A0"),
    Catalog("Inner_lower", "INNER_LOWER", 16, "#EEF0FB", "#A9B0DD"),
    Catalog("Inner_upper", "INNER_UPPER", 17, "#F3E8FB", "#C0A3DC"),
    Catalog("Lower", "LOWER", 20, "#E2EEFA", "#93B3D8"),
    Catalog("Upper", "UPPER", 24, "#FDE7EF", "#E2A1B8"),
    Catalog("Dress", "DRESS", 26, "#FBE4F1", "#DB9CC0"),
    Catalog("Jacket", "JACKET", 30, "#E8F4EC", "#9CC9AA"),
    Catalog("Body_extra", "BODY_EXTRA", 32, "#FFF3DA", "#E1C27E"),
    Catalog("Neck", "NECK", 34, "#F0EAFB", "#B5A3DC"),
    Catalog("Lip", "LIP", 40, "#FDE5E5", "#E39C9C"),
    Catalog("Eyes", "EYES", 41, "#E3F1FB", "#94BCDD"),
    Catalog("Eye_brow", "EYE_BROW", 42, "#F5ECE2", "#C9A98A"),
    Catalog("Hair_front", "HAIR_FRONT", 45, "#F6E6DD", "#CFA58F"),
    Catalog("Head_extra", "HEAD_EXTRA", 47, "#FDF0DC", "#E2BD84"),
    Catalog("Hat", "HAT", 50, "#EAF5E6", "#A3CB96"),
    Catalog("Skin", "SKIN", 0, "#FBEDE6", "#DDB39E"),
]}


def folder_of(asset_name):
    """Item folder of a catalog: lower case, then an upper-case first letter a-z."""
    low = asset_name.lower()
    return re.sub("^[a-z]", lambda m: m.group(0).upper(), low)


class Item:
    def __init__(self, catalog, name, item_id, draw, lock="NONE", conflict=(), attach=(), color=(1, 1, 1, 1),
                 offset=0, picture=None, thumbnail=True, special=False):
        self.catalog, self.name, self.id, self.draw = catalog, name, item_id, draw
        self.lock, self.conflict, self.attach = lock, tuple(conflict), tuple(attach)
        self.color, self.offset, self.picture = tuple(color), offset, picture
        self.thumbnail, self.special = thumbnail, special


ITEMS = []
ATTACHMENTS = {}


def add_none(catalog):
    ITEMS.append(Item(catalog, "%s_00_none" % catalog, 0, None))


def add(catalog, slug, draw, item_id=None, **kw):
    """Adds the next item of a catalog; its file number follows the order of the calls."""
    number = sum(1 for it in ITEMS if it.catalog == catalog)
    if not any(it.catalog == catalog and it.name.endswith("_00_none") for it in ITEMS):
        number += 1  # catalogs without a none item still start their files at 01
    name = "%s_%02d_%s" % (catalog, number, slug)
    it = Item(catalog, name, number if item_id is None else item_id, draw, **kw)
    ITEMS.append(it)
    return it


def attachment(name, catalog, draw=None, offset=0, color=(1, 1, 1, 1), picture=None):
    """A piece drawn only as an attachment of other items."""
    ATTACHMENTS[name] = Item(catalog, name, 0, draw, offset=offset, color=color, picture=picture, thumbnail=False)
    return name


def set_icon(catalog, draw):
    CATALOGS[catalog].icon = draw


SHARED = {}  # picture path -> draw function, for one picture that several items show


def shared_picture(path, draw):
    """A small cropped picture used by several items (skin swatches)."""
    SHARED[path] = draw
    return path
