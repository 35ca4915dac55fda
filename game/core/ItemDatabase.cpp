/*
 * Builds the wardrobe's lookup tables in passes whose order matters. Catalogs are read first; then
 * each accepted item file gets an empty placeholder at its final address; then the placeholders
 * are filled, now that names of catalogs and of other items can be looked up; last, wearable items
 * are indexed by their saved number. Problems met on the way gather in one list, logged at the
 * end. The lookups afterwards only read these tables and answer null or empty for an unknown key.
 */
#include "game/core/ItemDatabase.h"

#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/InstanceID.h"
#include "game/core/Utils.h"

namespace Vestiary {

// An item file that has been read but not yet turned into an item; it carries the fields from
// ReadItemFiles to ResolveItems.
struct ItemDatabase::PendingItem {
    ItemSO* item; // placeholder, filled once every name can be resolved
    AssetFields fields;
    std::optional<std::string> folder; // none for an attachment piece
};

namespace {

// The last path part ("Data/ItemData/Hair_front" -> "Hair_front").
std::string FolderName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// AssetPath returns a reference, so its "not found" answer must outlive the call.
const std::string NO_PATH;

} // namespace

ItemDatabase::ItemDatabase() = default;
ItemDatabase::~ItemDatabase() = default;

ItemDatabase& ItemDatabase::Shared() {
    static ItemDatabase database;
    // A second static ties Load to the first call of Shared: it runs once, after the database is
    // constructed, and other threads calling meanwhile wait for it. Load must not call Shared
    // itself, as that would re-enter an initialisation still in progress.
    static const bool loaded = (database.Load(), true);
    (void)loaded;
    return database;
}

void ItemDatabase::Load() {
    // Destroying the owners leaves the raw pointers in the other tables dangling until the lines
    // below clear them, so no lookup may run in between. A new table needs clearing here too, or
    // it would carry pointers over from the previous load.
    _catalogs.clear();
    _items.clear();
    _catalogList.clear();
    _catalogByName.clear();
    _itemByName.clear();
    _itemByInstanceID.clear();
    _paths.clear();
    _folders.clear();
    _attachmentPieces.clear();
    _problems.clear();

    LoadCatalogs();
    std::vector<PendingItem> pending = ReadItemFiles();
    ResolveItems(pending);
    IndexInstanceIDs();

    for (const AssetProblem& problem : _problems)
        engine::Debug::LogWarning("Assets: " + problem.Line());
    engine::Debug::Log("Assets: " + std::to_string(_catalogs.size()) + " catalogs, " +
                       std::to_string(_items.size()) + " items loaded");
}

void ItemDatabase::LoadCatalogs() {
    for (const std::string& path : engine::Assets::ListFolder(CATALOG_FOLDER, ".json")) {
        auto fields = AssetFields::Load(path, _problems);
        if (!fields) continue;
        auto catalog = std::make_unique<CatalogSO>(CatalogSO::Read(*fields));
        // The raw pointers stored here stay good after the move below, which hands over ownership
        // without changing the catalog's address.
        _catalogByName.emplace(catalog->Name(), catalog.get());
        _catalogList.push_back(catalog.get());
        _paths.emplace(catalog.get(), path);
        _catalogs.push_back(std::move(catalog));
    }
}

// Registers the item names before any item is filled, so an attachment can name a piece whose file
// is read later. Item folders are read before the attachment folder; when both use a name, the
// folder's item keeps it.
std::vector<ItemDatabase::PendingItem> ItemDatabase::ReadItemFiles() {
    std::vector<PendingItem> pending;
    auto read = [&](const std::string& path, std::optional<std::string> folder) {
        auto fields = AssetFields::Load(path, _problems);
        if (!fields) return;
        std::string name = engine::Assets::AssetName(path);
        // References carry only a name, so item names must be unique across all item folders and
        // the attachment folder together. The first file read wins, and a later one gets no item
        // at all.
        if (auto other = _itemByName.find(name); other != _itemByName.end()) {
            _problems.push_back({path, "",
                                 "the item name " + name + " is also used by " + _paths[other->second] +
                                     "; this file is ignored"});
            return;
        }
        // The vector may reallocate as it grows, but each ItemSO sits in its own allocation, so
        // the pointers recorded below stay valid.
        auto& item = _items.emplace_back(std::make_unique<ItemSO>());
        _itemByName.emplace(name, item.get());
        _paths.emplace(item.get(), path);
        pending.push_back({item.get(), std::move(*fields), std::move(folder)});
    };
    for (const std::string& folder : engine::Assets::ListSubfolders(ITEM_FOLDER)) {
        _folders[FolderName(folder)]; // an empty folder is still a folder
        for (const std::string& path : engine::Assets::ListFolder(folder, ".json"))
            read(path, FolderName(folder));
    }
    for (const std::string& path : engine::Assets::ListFolder(ATTACHMENT_FOLDER, ".json"))
        read(path, std::nullopt);
    return pending;
}

// Assigns each finished item into its placeholder, so pointers already held by the maps and by
// other items' attachments see the result. A piece found along the way may itself still be blank;
// only its address may be used here.
void ItemDatabase::ResolveItems(std::vector<PendingItem>& pending) {
    for (PendingItem& p : pending) {
        const AssetFields& f = p.fields;
        // These names match the fields read below; a new field belongs in both places.
        f.ReportUnknown({"_itemID", "_catalog", "_previewTexture", "_mainTexture", "_renderType",
                         "_layerOffset", "_position", "_rotation", "_scale", "_itemColor", "_attachment",
                         "_conflict", "_lockType", "_extraData"});
        ItemSO::Definition d;
        d.itemID = f.Int("_itemID", 0);
        std::string catalogName = f.String("_catalog");
        d.catalog = FindCatalog(catalogName);
        // The item is kept all the same: it stays in its folder's list and can be found by name,
        // but gets no saved number.
        if (!d.catalog)
            f.Report("_catalog", catalogName.empty() ? "not set; the item cannot be worn"
                                                     : "names no catalog \"" + catalogName + "\"");
        d.previewTexture = f.String("_previewTexture");
        d.mainTexture = f.Strings("_mainTexture");
        d.renderType = f.Enum("_renderType", RENDER_TYPE::SPRITE, ItemSO::RenderFromName, "render type");
        d.layerOffset = f.Int("_layerOffset", 0);
        d.position = f.Vector("_position", engine::Vector3::Zero());
        d.rotation = f.Vector("_rotation", engine::Vector3::Zero());
        d.scale = f.Vector("_scale", engine::Vector3::One());
        d.itemColor = f.Color("_itemColor", engine::Color::White());
        for (const AssetFields& a : f.Objects("_attachment")) {
            a.ReportUnknown({"ItemData", "Position", "Rotation", "Scale"});
            std::string pieceName = a.String("ItemData");
            const ItemSO* piece = FindItem(pieceName);
            if (!piece) {
                a.Report("ItemData", pieceName.empty() ? "not set" : "names no item \"" + pieceName + "\"");
                continue;
            }
            d.attachment.push_back({piece, a.Vector("Position", engine::Vector3::Zero()),
                                    a.Vector("Rotation", engine::Vector3::Zero()),
                                    a.Vector("Scale", engine::Vector3::One())});
        }
        // The report gives the position in the file, not in d.conflict, which leaves out
        // unresolved names: a bad second entry is reported as _conflict[1].
        std::vector<std::string> conflicts = f.Strings("_conflict");
        for (std::size_t i = 0; i < conflicts.size(); ++i) {
            if (const CatalogSO* covered = FindCatalog(conflicts[i]))
                d.conflict.push_back(covered);
            else
                f.Report("_conflict[" + std::to_string(i) + "]", "names no catalog \"" + conflicts[i] + "\"");
        }
        d.lockType = f.Enum("_lockType", LOCK_TYPE::NONE, ItemSO::LockFromName, "lock type");
        d.extraData = f.String("_extraData");

        *p.item = ItemSO(engine::Assets::AssetName(f.Asset()), std::move(d));
        // Pending items are in reading order, so each folder's list keeps the order of its files.
        if (p.folder)
            _folders[*p.folder].push_back(p.item);
        else
            _attachmentPieces.push_back(p.item);
    }
}

// Must follow ResolveItems, because the number is computed from the catalog and ItemID, which a
// placeholder does not have yet. Folders are walked in name order, so the same files give the same
// winner when two items clash.
void ItemDatabase::IndexInstanceIDs() {
    // Only wearable items are named in saved dolls; attachment pieces may reuse any id.
    for (const auto& [folder, items] : _folders) {
        for (const ItemSO* item : items) {
            if (!item->Catalog()) continue; // reported already; such an item is never worn or saved
            std::int32_t id = InstanceID(*item);
            // An existing entry is not replaced: the earlier item keeps the number, and
            // FindByInstanceID does not return the later one.
            auto [it, added] = _itemByInstanceID.emplace(id, item);
            if (added) continue;
            const ItemSO* other = it->second;
            // Tells a repeated pair from a chance clash. Two items with ItemID 3 in catalog Hat
            // both hash "Hat#3" and must clash; different pairs meet only when their hashes
            // coincide.
            std::string message = other->Catalog() == item->Catalog() && other->ItemID() == item->ItemID()
                                      ? "ItemID " + std::to_string(item->ItemID()) +
                                            " is used twice in catalog " + item->Catalog()->Name() +
                                            " (also by " + AssetPath(other) + ")"
                                      : "instanceID " + std::to_string(id) + " collides with " +
                                            AssetPath(other) + "; give one of them another ItemID";
            _problems.push_back(
                {AssetPath(item), "_itemID", message + "; this item cannot be saved with a doll"});
        }
    }
}

const CatalogSO* ItemDatabase::FindCatalog(std::string_view assetName) const {
    auto it = _catalogByName.find(std::string(assetName));
    return it == _catalogByName.end() ? nullptr : it->second;
}

const ItemSO* ItemDatabase::FindItem(std::string_view assetName) const {
    auto it = _itemByName.find(std::string(assetName));
    return it == _itemByName.end() ? nullptr : it->second;
}

const ItemSO* ItemDatabase::FindByInstanceID(std::int32_t instanceID) const {
    auto it = _itemByInstanceID.find(instanceID);
    return it == _itemByInstanceID.end() ? nullptr : it->second;
}

// Gives a copy of the list, which outlives a reload, though the item pointers in it do not.
std::vector<const ItemSO*> ItemDatabase::ListItems(const CatalogSO& catalog) const {
    auto it = _folders.find(Utils::ItemFolderName(catalog.Name()));
    return it == _folders.end() ? std::vector<const ItemSO*>{} : it->second;
}

// Looks up the address alone without dereferencing it, so null gives the empty path. Items and
// catalogs share the one map, since two live objects never have the same address.
const std::string& ItemDatabase::AssetPath(const ItemSO* item) const {
    auto it = _paths.find(item);
    return it == _paths.end() ? NO_PATH : it->second;
}

const std::string& ItemDatabase::AssetPath(const CatalogSO* catalog) const {
    auto it = _paths.find(catalog);
    return it == _paths.end() ? NO_PATH : it->second;
}

} // namespace Vestiary
