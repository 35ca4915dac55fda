#include "game/core/ItemPictures.h"

#include "engine/render/Pictures.h"
#include "game/core/ItemSO.h"

namespace Vestiary {

engine::SpritePtr LoadItemPicture(std::string_view assetPath) {
    return engine::Pictures::Load(assetPath, DOLL_PIXELS_PER_UNIT);
}

engine::SpritePtr LoadItemThumbnail(const ItemSO& item) {
    if (!item.PreviewTexture().empty()) return LoadItemPicture(item.PreviewTexture());
    if (!item.MainTexture().empty()) return LoadItemPicture(item.MainTexture().front());
    return nullptr;
}

} // namespace Vestiary
