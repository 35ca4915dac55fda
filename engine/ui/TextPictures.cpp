#include "engine/ui/TextPictures.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/ui/Fonts.h"

namespace engine::TextPictures {

namespace {

struct Kept {
    Key key;
    TexturePtr picture;
};
// Oldest first. Few are kept, and a text looks here only when its own picture no longer answers, so a
// walk along them is cheap enough.
std::deque<Kept> g_kept;

[[maybe_unused]] const bool g_resetRegistered =
    ProcessState::Register(ResetStage::Pictures, [] { g_kept.clear(); });

auto FindKept(const Key& key) {
    return std::find_if(g_kept.begin(), g_kept.end(), [&](const Kept& kept) { return kept.key == key; });
}

} // namespace

bool Prepare(const Key& key) {
    if (FindKept(key) != g_kept.end()) return true;
    TexturePtr picture = Fonts::Render(key.text, key.pixelSize, key.wrapWidth, key.horizontalAlign);
    if (!picture) return false;
    if (g_kept.size() >= CAPACITY) g_kept.pop_front();
    g_kept.push_back({key, std::move(picture)});
    return true;
}

TexturePtr Find(const Key& key) {
    auto found = FindKept(key);
    return found == g_kept.end() ? nullptr : found->picture;
}

std::size_t Count() {
    return g_kept.size();
}

} // namespace engine::TextPictures
