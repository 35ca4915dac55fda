#include "game/dressup/ShownPictures.h"

#include <memory>
#include <unordered_map>

#include "engine/core/ProcessState.h"
#include "engine/render/Pictures.h"

namespace Vestiary {

namespace {

std::unordered_map<std::string, std::weak_ptr<engine::Sprite>> g_shownPictures;

// A new run may have new files under the same paths.
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::Pictures, [] { g_shownPictures.clear(); });

} // namespace

engine::SpritePtr ShownPicture(const std::string& assetPath) {
    std::weak_ptr<engine::Sprite>& known = g_shownPictures[assetPath];
    if (engine::SpritePtr sprite = known.lock()) return sprite;
    engine::SpritePtr sprite = engine::Pictures::Load(assetPath);
    known = sprite;
    return sprite;
}

} // namespace Vestiary
