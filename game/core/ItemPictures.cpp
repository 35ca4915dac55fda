#include "game/core/ItemPictures.h"

namespace Vestiary {

engine::SpritePtr LoadItemPicture(std::string_view /*assetPath*/) {
    return nullptr;
}

} // namespace Vestiary
