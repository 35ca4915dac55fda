#pragma once
// The pictures the dress-up screen's tabs and thumbnails show, by asset path, held weakly: while the
// picture cache (or anything on screen) keeps one alive, asking again finds it here without going back to
// the picture store, which checks the file each time; once it has been let go, it is loaded as before.
// Holding nothing itself, this keeps no picture in memory.
#include <string>

#include "engine/render/Sprite.h"

namespace Vestiary {

engine::SpritePtr ShownPicture(const std::string& assetPath);

} // namespace Vestiary
