// Wardrobe preview: composites the doll the way the game draws it, straight from the authored
// data, so the art can be checked without running the game.
//
//   wardrobe_preview --assets DIR --out FILE.png [--hair RRGGBB] [--bg RRGGBB] ITEM...
//   wardrobe_preview --assets DIR --sheet FILE.png [--hair RRGGBB]
//
// ITEM is an item asset name or a path to its JSON file. A skin item in the list sets the skin
// colour; otherwise the doll's default skin is used. Items covered by another listed item's
// conflicts are left out, and the default hand is hidden while a jacket or dress is worn.
// --sheet writes a contact sheet: one row per tab, the tab icon then every item's thumbnail.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Tint = std::array<float, 4>;
// Multiplying by 1 in each channel leaves a picture's own colours as they are, so this tint also
// serves an item whose data gives no colour.
constexpr Tint kWhite{1, 1, 1, 1};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A group of items sharing a slot and a base layer. Items refer to it by name, which is the stem
// of its JSON file, and several catalogs may share one slot.
struct Catalog {
    std::string name;
    std::string slot;
    int layer = 0;
    std::string preview;
};

// An item as read from its file. The attachments are names of other items, looked up only when a
// doll is composed; the conflicts are catalog names, not slots or items.
struct Item {
    std::string name;
    int id = 0;
    std::string catalog;
    std::string main;
    std::string preview;
    int layerOffset = 0;
    Tint color = kWhite;
    std::vector<std::string> attachments;
    std::vector<std::string> conflicts;
};

// One picture of the dressed doll. A higher order is drawn later and so lies on top.
struct Layer {
    int order;
    std::string picture;
    Tint tint;
};

std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        std::fprintf(stderr, "bad JSON in %s\n", path.c_str());
        return std::nullopt;
    }
    return j;
}

// Takes exactly six hex digits with no leading #, and leaves alpha at 1. "8A5A44" gives 138, 90
// and 68, each divided by 255, so about 0.54, 0.35 and 0.27.
std::optional<Tint> ParseHex(const std::string& text) {
    if (text.size() != 6) return std::nullopt;
    Tint t = kWhite;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        const std::string part = text.substr(static_cast<size_t>(i) * 2, 2);
        const long v = std::strtol(part.c_str(), &end, 16);
        // strtol stops at the first character it cannot use, so "4G" leaves end on the G and the
        // text is refused.
        if (*end != '\0') return std::nullopt;
        t[static_cast<size_t>(i)] = static_cast<float>(v) / 255.0f;
    }
    return t;
}

class Wardrobe {
public:
    explicit Wardrobe(fs::path root) : _root(std::move(root)) {}

    // Must succeed before the other methods are of use, since they work on the doll data and the
    // two maps filled here. The first file that cannot be read or parsed ends the load.
    bool Load() {
        auto doll = ReadJson(_root / "Data/Doll/Doll.json");
        if (!doll) return false;
        _doll = *doll;
        for (const auto& entry : fs::directory_iterator(_root / "Data/Catalog")) {
            auto j = ReadJson(entry.path());
            if (!j) return false;
            Catalog c{entry.path().stem().string(), j->value("_slotID", "DEFAULT"),
                      j->value("_layerIndex", 0), j->value("_preview", "")};
            _catalogs[c.name] = c;
        }
        for (const fs::path& dir : {_root / "Data/ItemData", _root / "Data/Attachment"}) {
            if (!fs::exists(dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                if (entry.path().extension() != ".json") continue;
                auto item = ReadItem(entry.path());
                if (!item) return false;
                // Items and attachments share one map keyed by file stem, whatever their folder. A
                // repeated stem replaces the earlier entry, and attachments are read last, so an
                // attachment wins over an item of the same name.
                _items[item->name] = *item;
            }
        }
        return true;
    }

    // A path is only cut down to its stem, so "x/Hat.json" looks up "Hat" among the loaded items
    // and the file itself is not opened. The pointer refers into the item map, so it must not
    // outlive the wardrobe.
    const Item* Find(const std::string& nameOrPath) const {
        const std::string name =
            fs::path(nameOrPath).extension() == ".json" ? fs::path(nameOrPath).stem().string() : nameOrPath;
        auto it = _items.find(name);
        if (it == _items.end()) {
            std::fprintf(stderr, "no item named %s\n", name.c_str());
            return nullptr;
        }
        return &it->second;
    }

    // An item whose catalog is unknown gets an empty slot, which matches none of the slot names
    // the rules here test for.
    std::string SlotOf(const Item& item) const {
        auto it = _catalogs.find(item.catalog);
        return it == _catalogs.end() ? "" : it->second.slot;
    }

    // The offset moves an item within its catalog's layer: layer 20 with offset -1 gives 19. An
    // unknown catalog counts as layer 0.
    int OrderOf(const Item& item) const {
        auto it = _catalogs.find(item.catalog);
        return (it == _catalogs.end() ? 0 : it->second.layer) + item.layerOffset;
    }

    // The game gives the chosen hair colour to whatever is worn in the two hair slots.
    bool IsHairTinted(const Item& item) const {
        const std::string slot = SlotOf(item);
        return slot == "HAIR_FRONT" || slot == "HAIR_BACK";
    }

    // The draw list of a dressed doll, in the order the game sorts it.
    std::vector<Layer> Compose(const std::vector<const Item*>& worn, const Tint& hair) const {
        Tint skin = kWhite;
        if (const Item* def = Find(_doll.value("skinDefault", ""))) skin = def->color;
        // Conflicts name catalogs but are kept as slots, so one conflict hides whatever is worn in
        // that slot, from any catalog. This pass has to finish before a layer is added, because an
        // item may be covered, or the skin colour set, by one later in the list. If several skins
        // are listed, the last one counts.
        std::set<std::string> covered;
        for (const Item* item : worn) {
            if (SlotOf(*item) == "SKIN") skin = item->color;
            for (const auto& c : item->conflicts) {
                auto it = _catalogs.find(c);
                if (it != _catalogs.end()) covered.insert(it->second.slot);
            }
        }
        std::vector<Layer> layers;
        layers.push_back({_doll.value("bodyLayer", 10), _doll.value("body", ""), skin});
        bool handShown = true;
        for (const Item* item : worn) {
            const std::string slot = SlotOf(*item);
            // This test comes before the hand is hidden, so a jacket or dress that is covered or
            // has no picture leaves the hand showing. Its attachments are skipped with it.
            if (slot == "SKIN" || item->main.empty() || covered.count(slot)) continue;
            if (slot == "JACKET" || slot == "DRESS") handShown = false;
            layers.push_back({OrderOf(*item), item->main, IsHairTinted(*item) ? hair : item->color});
            AddAttachments(*item, skin, layers);
        }
        if (handShown) layers.push_back({_doll.value("handLayer", 28), _doll.value("hand", ""), skin});
        // Layers of equal order keep the order they were added in: body, then worn items as
        // listed, each followed by its attachments, then the hand. An ordinary sort could swap
        // them.
        std::stable_sort(layers.begin(), layers.end(),
                         [](const Layer& a, const Layer& b) { return a.order < b.order; });
        return layers;
    }

    // Tab icon and items of every tab, in tab order.
    std::vector<std::pair<const Catalog*, std::vector<const Item*>>> Tabs() const {
        // The pointers refer into the wardrobe's own maps and are good only while it lives. A tab
        // naming an unknown catalog is left out and gets no row.
        std::vector<std::pair<const Catalog*, std::vector<const Item*>>> tabs;
        for (const auto& tab : _doll.value("tabs", json::array())) {
            auto c = _catalogs.find(tab.get<std::string>());
            if (c == _catalogs.end()) continue;
            std::vector<fs::path> files;
            const fs::path dir = _root / "Data/ItemData" / FolderOf(c->first);
            if (fs::exists(dir))
                for (const auto& e : fs::directory_iterator(dir))
                    files.push_back(e.path());
            // A directory is listed in no particular order, so sorting keeps the sheet the same
            // from run to run.
            std::sort(files.begin(), files.end());
            std::vector<const Item*> items;
            for (const auto& f : files)
                if (const Item* item = Find(f.stem().string())) items.push_back(item);
            tabs.emplace_back(&c->second, items);
        }
        return tabs;
    }

    // Loads a picture by its path under the assets folder and hands the caller a new surface, or
    // null after printing why. Only an SVG heeds the size, being drawn afresh at w x h; with w at
    // 0 it comes at its natural size.
    Surface Picture(const std::string& rel, int w = 0, int h = 0) const {
        const std::string path = (_root / rel).string();
        SDL_Surface* s = nullptr;
        if (w > 0 && fs::path(rel).extension() == ".svg") {
            SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
            if (rw) {
                s = IMG_LoadSizedSVG_RW(rw, w, h);
                // The sized SVG loader leaves the stream open, so it is closed here whether or not
                // the load worked.
                SDL_RWclose(rw);
            }
        } else {
            s = IMG_Load(path.c_str());
        }
        if (!s) {
            std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), IMG_GetError());
            return nullptr;
        }
        // One pixel format with alpha for every picture lets tinting and blending work alike
        // whatever the file held. The conversion makes a copy, so the loaded surface is freed.
        Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(s);
        return rgba;
    }

private:
    // Turns a catalog name into its item folder's name, with only the first letter in upper case:
    // "HAIR_FRONT" becomes "Hair_front".
    static std::string FolderOf(std::string name) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
        return name;
    }

    // Missing keys fall back to defaults, so a sparse file still makes an item. Only the first
    // main texture is used.
    static std::optional<Item> ReadItem(const fs::path& path) {
        auto j = ReadJson(path);
        if (!j) return std::nullopt;
        Item item;
        item.name = path.stem().string();
        item.id = j->value("_itemID", 0);
        item.catalog = j->value("_catalog", "");
        const auto mains = j->value("_mainTexture", json::array());
        if (!mains.empty()) item.main = mains[0].get<std::string>();
        item.preview = j->value("_previewTexture", "");
        item.layerOffset = j->value("_layerOffset", 0);
        const auto color = j->value("_itemColor", json::array({1, 1, 1, 1}));
        // A colour with fewer than four numbers keeps 1 for the rest, so three numbers give an
        // opaque colour.
        for (size_t i = 0; i < 4 && i < color.size(); ++i)
            item.color[i] = color[i].get<float>();
        for (const auto& a : j->value("_attachment", json::array()))
            item.attachments.push_back(a.value("ItemData", ""));
        for (const auto& c : j->value("_conflict", json::array()))
            item.conflicts.push_back(c.get<std::string>());
        return item;
    }

    // An attachment is skin-tinted, except where the owner's id stops the walk: (16, 0), (8, 2)
    // and (5, 1) keep their own tint and nothing after them is drawn.
    void AddAttachments(const Item& owner, const Tint& skin, std::vector<Layer>& layers) const {
        // Owner 8 with four attachments draws 0 and 1 in the skin colour and 2 in its own, and
        // leaves out 3. Each piece takes its order from its own catalog, so it may land below its
        // owner, and its own attachments are not followed.
        for (size_t i = 0; i < owner.attachments.size(); ++i) {
            const Item* piece = Find(owner.attachments[i]);
            if (!piece) continue;
            const bool stop =
                (owner.id == 16 && i == 0) || (owner.id == 8 && i == 2) || (owner.id == 5 && i == 1);
            if (!piece->main.empty())
                layers.push_back({OrderOf(*piece), piece->main, stop ? piece->color : skin});
            if (stop) break;
        }
    }

    fs::path _root;
    json _doll;
    std::map<std::string, Catalog> _catalogs;
    std::map<std::string, Item> _items;
};

// Adding a half rounds to the nearest step instead of down: 0.5 gives 128. Values outside 0 to 1
// are clamped first, as the cast would not do it.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Centres the picture on (cx, cy) and multiplies its colours and alpha by the tint. The tint stays
// set on the picture's surface, so each call sets all of it anew.
void Blit(SDL_Surface* picture, SDL_Surface* canvas, int cx, int cy, const Tint& tint) {
    SDL_SetSurfaceColorMod(picture, Channel(tint[0]), Channel(tint[1]), Channel(tint[2]));
    SDL_SetSurfaceAlphaMod(picture, Channel(tint[3]));
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{cx - picture->w / 2, cy - picture->h / 2, picture->w, picture->h};
    SDL_BlitSurface(picture, nullptr, canvas, &dst);
}

// The background is always opaque; the alpha of bg is not used.
Surface Canvas(int w, int h, const Tint& bg) {
    Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(canvas.get(), nullptr,
                 SDL_MapRGBA(canvas->format, Channel(bg[0]), Channel(bg[1]), Channel(bg[2]), 255));
    return canvas;
}

bool WriteDoll(const Wardrobe& wardrobe, const std::vector<const Item*>& worn, const Tint& hair,
               const Tint& bg, const std::string& out) {
    // Every picture is centred on the middle of the canvas, (360, 576), at its own size. No layer
    // has a position, so a garment sits where its picture places it around that centre.
    Surface canvas = Canvas(720, 1152, bg);
    for (const Layer& layer : wardrobe.Compose(worn, hair)) {
        Surface picture = wardrobe.Picture(layer.picture);
        // One missing picture fails the whole doll and nothing is saved, whereas the sheet merely
        // leaves that thumbnail out.
        if (!picture) return false;
        Blit(picture.get(), canvas.get(), 360, 576, layer.tint);
    }
    return IMG_SavePNG(canvas.get(), out.c_str()) == 0;
}

// Fits a thumbnail picture into a cell, keeping its aspect.
void DrawThumb(const Wardrobe& wardrobe, const std::string& rel, SDL_Surface* sheet, int cx, int cy, int cell,
               const Tint& tint) {
    // The first load only tells the natural size; the second asks for the fitted one. A 168 x 100
    // picture in a cell of 84 has k = 0.5 and comes out 84 x 50. At least one pixel is kept,
    // because a width of 0 would ask Picture for the natural size.
    Surface probe = wardrobe.Picture(rel);
    if (!probe) return;
    const float k = static_cast<float>(cell) / static_cast<float>(std::max(probe->w, probe->h));
    Surface fitted = wardrobe.Picture(rel, std::max(1, static_cast<int>(probe->w * k)),
                                      std::max(1, static_cast<int>(probe->h * k)));
    if (fitted) Blit(fitted.get(), sheet, cx, cy, tint);
}

bool WriteSheet(const Wardrobe& wardrobe, const Tint& hair, const Tint& bg, const std::string& out) {
    constexpr int kCell = 100;
    constexpr int kThumb = 84;
    const auto tabs = wardrobe.Tabs();
    // Each row needs one column more than its items, for the tab icon. The longest row sets the
    // width.
    size_t columns = 0;
    for (const auto& tab : tabs)
        columns = std::max(columns, tab.second.size() + 1);
    Surface sheet = Canvas(static_cast<int>(columns) * kCell, static_cast<int>(tabs.size()) * kCell, bg);
    const Uint32 cellColor = SDL_MapRGBA(sheet->format, 255, 255, 255, 255);
    const Uint32 noneColor = SDL_MapRGBA(sheet->format, 220, 214, 230, 255);
    for (size_t row = 0; row < tabs.size(); ++row) {
        const int y = static_cast<int>(row) * kCell;
        DrawThumb(wardrobe, tabs[row].first->preview, sheet.get(), kCell / 2, y + kCell / 2, kThumb, kWhite);
        for (size_t col = 0; col < tabs[row].second.size(); ++col) {
            const Item* item = tabs[row].second[col];
            const int x = static_cast<int>(col + 1) * kCell;
            // The 4 pixel inset leaves a 92 pixel tile in each 100 pixel cell, so the background
            // shows as a grid and an 84 pixel thumbnail keeps a 4 pixel rim.
            SDL_Rect cellRect{x + 4, y + 4, kCell - 8, kCell - 8};
            SDL_FillRect(sheet.get(), &cellRect, cellColor);
            const std::string thumb = item->preview.empty() ? item->main : item->preview;
            // An item with no picture at all still takes its cell, marked with a small bar, so the
            // columns stay in step with the item files.
            if (thumb.empty()) {
                SDL_Rect mark{x + kCell / 2 - 20, y + kCell / 2 - 3, 40, 6};
                SDL_FillRect(sheet.get(), &mark, noneColor);
                continue;
            }
            DrawThumb(wardrobe, thumb, sheet.get(), x + kCell / 2, y + kCell / 2, kThumb,
                      wardrobe.IsHairTinted(*item) ? hair : item->color);
        }
    }
    return IMG_SavePNG(sheet.get(), out.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = "assets";
    std::string out;
    std::string sheet;
    Tint hair = *ParseHex("8A5A44");
    Tint bg = *ParseHex("FBF3F8");
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value falls through to the item names, where the lookup
        // in doll mode reports it as unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--sheet" && hasValue) {
            sheet = argv[++i];
        } else if ((arg == "--hair" || arg == "--bg") && hasValue) {
            auto t = ParseHex(argv[++i]);
            if (!t) {
                std::fprintf(stderr, "%s wants RRGGBB\n", arg.c_str());
                return 2;
            }
            (arg == "--hair" ? hair : bg) = *t;
        } else {
            names.push_back(arg);
        }
    }
    // Exactly one of the two outputs must be given; this refuses both and neither.
    if (out.empty() == sheet.empty()) {
        std::fprintf(stderr,
                     "usage: wardrobe_preview --assets DIR (--out FILE.png ITEM... | --sheet FILE.png)\n");
        return 2;
    }
    // No SDL subsystem is started, as surfaces live in plain memory, so no display is needed.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    Wardrobe wardrobe(assets);
    int rc = 1;
    if (wardrobe.Load()) {
        if (!sheet.empty()) {
            rc = WriteSheet(wardrobe, hair, bg, sheet) ? 0 : 1;
        } else {
            std::vector<const Item*> worn;
            bool ok = true;
            // The loop goes on after an unknown name so that each one is reported, but then no
            // picture is written.
            for (const auto& n : names) {
                const Item* item = wardrobe.Find(n);
                ok = ok && item;
                if (item) worn.push_back(item);
            }
            rc = ok && WriteDoll(wardrobe, worn, hair, bg, out) ? 0 : 1;
        }
    }
    // The surfaces were freed inside the two writers and the wardrobe holds none, so the libraries
    // can close while it still exists.
    IMG_Quit();
    SDL_Quit();
    return rc;
}
