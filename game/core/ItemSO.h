#pragma once
// ItemSO: one wearable piece with its pictures, placement, tint, extra pieces, conflicts and lock.
// Items are authored data, immutable at run time. Within a run an item is the asset it points at (compare
// pointers); across runs it is named by its catalog's asset name and its ItemID (see InstanceID.h).
// Pointers to other assets stay valid as long as the ItemDatabase (or the test) that owns them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/CatalogSO.h"

namespace Vestiary {

class ItemSO;

// One extra piece drawn as a child of the item that lists it.
struct AttachmentInfo {
    const ItemSO* ItemData = nullptr; // the piece: its first picture, tint, layer offset and catalog are used
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Rotation{0, 0, 0}; // Euler degrees, applied as world rotation
    engine::Vector3 Scale{1, 1, 1};
};

class ItemSO {
public:
    enum class LOCK_TYPE : std::int32_t { NONE = 0, SHOP = 1, ADS = 2, BONUS = 3 };
    enum class RENDER_TYPE : std::int32_t { SPRITE = 0, SPINE = 1, GAME_OBJECT = 2 };

    // The authored fields; a default Definition is what a newly made asset carries.
    struct Definition {
        std::int32_t itemID = 0;
        const CatalogSO* catalog = nullptr;
        std::string previewTexture{}; // picture asset path; empty means "use the first main picture"
        std::vector<std::string> mainTexture{}; // picture asset paths; empty makes a none item
        RENDER_TYPE renderType = RENDER_TYPE::SPRITE;
        std::int32_t layerOffset = 0;
        engine::Vector3 position{0, 0, 0};
        engine::Vector3 rotation{0, 0, 0};
        engine::Vector3 scale{1, 1, 1};
        engine::Color itemColor = engine::Color::White();
        std::vector<AttachmentInfo> attachment{};
        std::vector<const CatalogSO*> conflict{}; // catalogs whose slots this item hides while worn
        LOCK_TYPE lockType = LOCK_TYPE::NONE;
        std::string extraData{};
    };

    ItemSO() = default;
    ItemSO(std::string assetName, Definition definition);

    const std::string& Name() const { return _name; } // asset name, unique across the whole tree
    std::int32_t ItemID() const { return _itemID; }
    const CatalogSO* Catalog() const { return _catalog; }
    const std::string& PreviewTexture() const { return _previewTexture; }
    const std::vector<std::string>& MainTexture() const { return _mainTexture; }
    RENDER_TYPE RenderType() const { return _renderType; }
    std::int32_t LayerOffset() const { return _layerOffset; }
    engine::Vector3 Position() const { return _position; }
    engine::Vector3 Rotation() const { return _rotation; }
    engine::Vector3 Scale() const { return _scale; }
    engine::Color ItemColor() const { return _itemColor; }
    const std::vector<AttachmentInfo>& Attachment() const { return _attachment; }
    const std::vector<const CatalogSO*>& Conflict() const { return _conflict; }
    LOCK_TYPE LockType() const { return _lockType; }
    const std::string& ExtraData() const { return _extraData; }

    // Worn into its slot, a none item removes whatever the slot holds.
    bool IsNone() const { return _mainTexture.empty(); }
    // LayerOffset plus the catalog's LayerIndex (0 without a catalog).
    int SortingOrder() const { return _layerOffset + (_catalog ? _catalog->LayerIndex() : 0); }

    static std::optional<LOCK_TYPE> LockFromName(std::string_view name);
    static std::optional<RENDER_TYPE> RenderFromName(std::string_view name);

private:
    std::string _name;
    std::int32_t _itemID = 0;
    const CatalogSO* _catalog = nullptr;
    std::string _previewTexture;
    std::vector<std::string> _mainTexture;
    RENDER_TYPE _renderType = RENDER_TYPE::SPRITE;
    std::int32_t _layerOffset = 0;
    engine::Vector3 _position{0, 0, 0};
    engine::Vector3 _rotation{0, 0, 0};
    engine::Vector3 _scale{1, 1, 1};
    engine::Color _itemColor = engine::Color::White();
    std::vector<AttachmentInfo> _attachment;
    std::vector<const CatalogSO*> _conflict;
    LOCK_TYPE _lockType = LOCK_TYPE::NONE;
    std::string _extraData;
};

using LOCK_TYPE = ItemSO::LOCK_TYPE;
using RENDER_TYPE = ItemSO::RENDER_TYPE;

} // namespace Vestiary
