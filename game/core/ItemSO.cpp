/*
 * Builds an item from its authored Definition, moving the strings and lists out of it, and turns
 * the names of lock and render types into their enum values.
 */
#include "game/core/ItemSO.h"

#include <utility>

namespace Vestiary {

ItemSO::ItemSO(std::string assetName, Definition d)
    : _name(std::move(assetName)), _itemID(d.itemID), _catalog(d.catalog),
      _previewTexture(std::move(d.previewTexture)), _mainTexture(std::move(d.mainTexture)),
      _renderType(d.renderType), _layerOffset(d.layerOffset), _position(d.position), _rotation(d.rotation),
      _scale(d.scale), _itemColor(d.itemColor), _attachment(std::move(d.attachment)),
      _conflict(std::move(d.conflict)), _lockType(d.lockType), _extraData(std::move(d.extraData)) {}

// Matches the whole name, case included. An unknown or empty name gives nullopt instead of a
// default, so a caller can tell a misspelt lock from NONE.
std::optional<LOCK_TYPE> ItemSO::LockFromName(std::string_view name) {
    if (name == "NONE") return LOCK_TYPE::NONE;
    if (name == "SHOP") return LOCK_TYPE::SHOP;
    if (name == "ADS") return LOCK_TYPE::ADS;
    if (name == "BONUS") return LOCK_TYPE::BONUS;
    return std::nullopt;
}

std::optional<RENDER_TYPE> ItemSO::RenderFromName(std::string_view name) {
    if (name == "SPRITE") return RENDER_TYPE::SPRITE;
    if (name == "SPINE") return RENDER_TYPE::SPINE;
    if (name == "GAME_OBJECT") return RENDER_TYPE::GAME_OBJECT;
    return std::nullopt;
}

} // namespace Vestiary
