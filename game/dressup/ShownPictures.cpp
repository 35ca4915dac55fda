/*
 * Gives HeldOrLoadedPicture a loader that calls Pictures::Load for a picture nobody holds any
 * more.
 */
#include "game/dressup/ShownPictures.h"

#include "engine/render/Pictures.h"
#include "game/core/ItemPictures.h"

namespace Vestiary {

engine::SpritePtr ShownPicture(const std::string& assetPath) {
    return HeldOrLoadedPicture(assetPath, [&assetPath] { return engine::Pictures::Load(assetPath); });
}

} // namespace Vestiary
