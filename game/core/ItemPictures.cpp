#include "game/core/ItemPictures.h"

#include "engine/render/Pictures.h"

namespace Vestiary {

engine::SpritePtr LoadItemPicture(std::string_view assetPath) {
    return engine::Pictures::Load(assetPath, DOLL_PIXELS_PER_UNIT);
}

} // namespace Vestiary
