#pragma once
// ItemDatabase: every catalog and item of the wardrobe, read once from the asset store:
//   Data/Catalog/<Name>.json           catalogs
//   Data/ItemData/<Folder>/<Name>.json items, listed per folder in file name order
//   Data/Attachment/<Name>.json        pieces drawn only as attachments of other items
// References between assets are by asset name (catalog names for "_catalog" and "_conflict", item names
// for attachments). Bad data never stops the load: each problem is logged as a warning naming the asset
// file and the field and kept in Problems(), and the asset carries a safe value (the field's default; an
// unresolved reference is left out).
// The assets live as long as the database; the pointers it hands out stay valid until the next Load.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/AssetProblem.h"
#include "game/core/CatalogSO.h"
#include "game/core/ItemSO.h"

namespace Vestiary {

class ItemDatabase {
public:
    static constexpr std::string_view CATALOG_FOLDER = "Data/Catalog";
    static constexpr std::string_view ITEM_FOLDER = "Data/ItemData";
    static constexpr std::string_view ATTACHMENT_FOLDER = "Data/Attachment";

    ItemDatabase();
    ~ItemDatabase();
    ItemDatabase(const ItemDatabase&) = delete;
    ItemDatabase& operator=(const ItemDatabase&) = delete;

    // The run's database, loaded from the asset store's root on first use.
    static ItemDatabase& Shared();

    // Reads everything again from the asset store's root, replacing what was loaded before.
    void Load();
    const AssetProblems& Problems() const { return _problems; }

    // Catalogs in file name order.
    const std::vector<const CatalogSO*>& Catalogs() const { return _catalogList; }
    const CatalogSO* FindCatalog(std::string_view assetName) const;
    // Items and attachment pieces by asset name.
    const ItemSO* FindItem(std::string_view assetName) const;
    // The wearable item (one of a Data/ItemData folder) that a saved doll names by this number, or null.
    const ItemSO* FindByInstanceID(std::int32_t instanceID) const;

    // The items stored in a catalog's folder (Utils::ItemFolder), in file name order; empty when the
    // folder is absent. An item lies in one folder but is worn into its own Catalog's slot.
    std::vector<const ItemSO*> ListItems(const CatalogSO& catalog) const;
    // Every item folder found under Data/ItemData (folder name -> its items in file name order).
    const std::map<std::string, std::vector<const ItemSO*>>& Folders() const { return _folders; }
    // Pieces of Data/Attachment in file name order.
    const std::vector<const ItemSO*>& AttachmentPieces() const { return _attachmentPieces; }

    // The asset path an item or catalog was loaded from ("" for one this database did not load).
    const std::string& AssetPath(const ItemSO* item) const;
    const std::string& AssetPath(const CatalogSO* catalog) const;

private:
    struct PendingItem;
    void LoadCatalogs();
    std::vector<PendingItem> ReadItemFiles();
    void ResolveItems(std::vector<PendingItem>& pending);
    void IndexInstanceIDs();

    std::vector<std::unique_ptr<CatalogSO>> _catalogs;
    std::vector<std::unique_ptr<ItemSO>> _items;
    std::vector<const CatalogSO*> _catalogList;
    std::unordered_map<std::string, const CatalogSO*> _catalogByName;
    std::unordered_map<std::string, const ItemSO*> _itemByName;
    std::unordered_map<std::int32_t, const ItemSO*> _itemByInstanceID;
    std::unordered_map<const void*, std::string> _paths;
    std::map<std::string, std::vector<const ItemSO*>> _folders;
    std::vector<const ItemSO*> _attachmentPieces;
    AssetProblems _problems;
};

} // namespace Vestiary
