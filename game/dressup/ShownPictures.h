#pragma once
// The pictures the dress-up screen's tabs and thumbnails show, by asset path: found again while anything
// holds them (HeldOrLoadedPicture), else loaded as they are, without queueing anything.
#include <string>

#include "engine/render/Sprite.h"

namespace Vestiary {

engine::SpritePtr ShownPicture(const std::string& assetPath);

} // namespace Vestiary
