/*
 * Checks the game's item assets for broken references and returns the problems found as a list,
 * repairing nothing. CheckAssets starts from what the database itself has reported and lets one
 * Checker append to that list. The doll is checked first, because the slot of its default bra
 * decides what the conflict rule looks for.
 */
#include "game/core/AssetCheck.h"

#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "game/core/DollData.h"
#include "game/core/ItemDatabase.h"
#include "game/core/Utils.h"

namespace Vestiary {

namespace {

// Keeps references only, so the database and the problem list must outlive it.
class Checker {
public:
    Checker(const ItemDatabase& database, AssetProblems& problems) : _db(database), _problems(problems) {}

    void Add(const std::string& asset, std::string field, std::string message) {
        _problems.push_back({asset, std::move(field), std::move(message)});
    }

    // An empty name passes, since a picture may be optional; where one is required the caller
    // reports the gap itself, as Doll does for body and hand.
    void Picture(const std::string& asset, std::string field, const std::string& picture) {
        if (!picture.empty() && !engine::Assets::Exists(picture))
            Add(asset, std::move(field), "the picture \"" + picture + "\" does not exist");
    }

    // Checks both directions: a catalog whose folder has no items, and a folder that no catalog's
    // formatted name matches, whose items would otherwise go unnoticed.
    void Folders() {
        for (const CatalogSO* catalog : _db.Catalogs())
            if (_db.ListItems(*catalog).empty())
                Add(_db.AssetPath(catalog), "",
                    "its folder " + Utils::ItemFolder(catalog->Name()) + " holds no item");
        for (const auto& [folder, items] : _db.Folders()) {
            bool listed = false;
            for (const CatalogSO* catalog : _db.Catalogs())
                listed = listed || Utils::FormatPath(catalog->Name()) == folder;
            if (!listed)
                Add(std::string(ItemDatabase::ITEM_FOLDER) + "/" + folder, "",
                    "no catalog lists this folder (a catalog named " + folder + " would)");
        }
    }

    void Pictures() {
        for (const CatalogSO* catalog : _db.Catalogs())
            Picture(_db.AssetPath(catalog), "_preview", catalog->Preview());
        // The index goes into the field name, so a missing second texture is reported as
        // "_mainTexture[1]".
        auto items = [this](const std::vector<const ItemSO*>& list) {
            for (const ItemSO* item : list) {
                const std::string& path = _db.AssetPath(item);
                Picture(path, "_previewTexture", item->PreviewTexture());
                for (std::size_t i = 0; i < item->MainTexture().size(); ++i)
                    Picture(path, "_mainTexture[" + std::to_string(i) + "]", item->MainTexture()[i]);
            }
        };
        for (const auto& [folder, list] : _db.Folders())
            items(list);
        // Attachment pieces are listed apart from the folders and need their own pass.
        items(_db.AttachmentPieces());
    }

    void BraConflicts(SLOT_ID braSlot) {
        for (const auto& [folder, list] : _db.Folders())
            for (const ItemSO* item : list) {
                // The catalog can be null, so it is tested before its slot is read; an item
                // without one is skipped by this rule.
                if (!item->Catalog() || item->Catalog()->SlotID() != SLOT_ID::UPPER) continue;
                for (const CatalogSO* covered : item->Conflict())
                    if (covered->SlotID() == braSlot)
                        Add(_db.AssetPath(item), "_conflict",
                            "an UPPER item must not cover " + covered->Name() + ", the default bra's slot (" +
                                std::string(CatalogSO::SlotName(braSlot)) +
                                "): evicting the top would put the bra on again and again");
            }
    }

    // The slot of the default bra, for the conflict rule (INNER_UPPER when the doll names none).
    SLOT_ID Doll() {
        const std::string asset = DollData::ASSET_PATH;
        std::optional<DollData> doll = DollData::Load(_problems);
        // Load was handed the problem list for its own findings; with no doll data there is
        // nothing more to check, and the usual bra slot is assumed.
        if (!doll) return SLOT_ID::INNER_UPPER;
        Picture(asset, "body", doll->body);
        Picture(asset, "hand", doll->hand);
        if (doll->body.empty()) Add(asset, "body", "not set");
        if (doll->hand.empty()) Add(asset, "hand", "not set");
        // Reports a name that is unset or unknown and returns null, so later checks need not
        // report it again. Only the bra and the skin are looked at further.
        auto item = [&](std::string field, const std::string& name) -> const ItemSO* {
            const ItemSO* found = _db.FindItem(name);
            if (!found)
                Add(asset, std::move(field), name.empty() ? "not set" : "names no item \"" + name + "\"");
            return found;
        };
        const ItemSO* bra = item("bra", doll->bra);
        item("underwear", doll->underwear);
        item("eyesDefault", doll->eyesDefault);
        item("hairDefault", doll->hairDefault);
        const ItemSO* skin = item("skinDefault", doll->skinDefault);
        // A missing skin was already reported by the lookup; this catches one that exists but has
        // no catalog or belongs to another slot.
        if (skin && (!skin->Catalog() || skin->Catalog()->SlotID() != SLOT_ID::SKIN))
            Add(asset, "skinDefault", "\"" + doll->skinDefault + "\" is not an item of a SKIN catalog");
        for (std::size_t i = 0; i < doll->tabs.size(); ++i)
            if (!_db.FindCatalog(doll->tabs[i]))
                Add(asset, "tabs[" + std::to_string(i) + "]", "names no catalog \"" + doll->tabs[i] + "\"");
        // A bra that was not found, or has no catalog, still yields a slot, so BraConflicts can
        // run.
        return bra && bra->Catalog() ? bra->Catalog()->SlotID() : SLOT_ID::INNER_UPPER;
    }

private:
    const ItemDatabase& _db;
    AssetProblems& _problems;
};

} // namespace

AssetProblems CheckAssets(const ItemDatabase& database) {
    // A copy: findings are added to the result and the database's own list stays as it was.
    AssetProblems problems = database.Problems();
    Checker check(database, problems);
    SLOT_ID braSlot = check.Doll();
    check.Folders();
    check.Pictures();
    check.BraConflicts(braSlot);
    return problems;
}

} // namespace Vestiary
