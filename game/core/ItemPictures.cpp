#include "game/core/ItemPictures.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/render/Pictures.h"
#include "game/core/CatalogSO.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemSO.h"

namespace Vestiary {

namespace {

bool g_thumbnailsRequested = false;

struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
std::unordered_map<std::string, std::weak_ptr<engine::Sprite>, PathHash, std::equal_to<>> g_heldPictures;
// Pictures queued for the workers (Preload) and not loaded since: their Load takes what was queued, and
// queueing them again would only check their files once more.
std::unordered_set<std::string, PathHash, std::equal_to<>> g_queuedPictures;

// A new run may have new files under the same paths.
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::Pictures, [] {
        g_thumbnailsRequested = false;
        g_heldPictures.clear();
        g_queuedPictures.clear();
    });

void Queue(const std::vector<std::string>& paths, engine::Pictures::Waiting waiting) {
    engine::Pictures::Preload(paths, DOLL_PIXELS_PER_UNIT, waiting);
    g_queuedPictures.insert(paths.begin(), paths.end());
}

engine::SpritePtr HeldPicture(std::string_view assetPath) {
    auto found = g_heldPictures.find(assetPath);
    return found == g_heldPictures.end() ? nullptr : found->second.lock();
}

// The first doll picture of a run is asked for while the game starts: from then on, every thumbnail of
// the wardrobe and every catalog's tab picture rasterises on worker threads, so that the loading screen's
// seconds pay for the tabs and a tab opened later finds its thumbnails ready.
void RequestThumbnails() {
    if (g_thumbnailsRequested) return;
    g_thumbnailsRequested = true;
    std::vector<std::string> paths;
    for (const CatalogSO* catalog : ItemDatabase::Shared().Catalogs())
        if (!catalog->Preview().empty()) paths.push_back(catalog->Preview());
    for (const auto& [folder, items] : ItemDatabase::Shared().Folders())
        for (const ItemSO* item : items)
            if (const std::string* path = ThumbnailPath(*item)) paths.push_back(*path);
    // They wait decoded: a tab shows all of its thumbnails on the frame it opens, which unpacking them
    // then would slow down.
    Queue(paths, engine::Pictures::Waiting::Decoded);
}

// The asset paths of what wearing the item draws: its picture and its attachments'.
template <class Visit> void ForEachWornPicture(const ItemSO& item, Visit visit) {
    auto add = [&](const ItemSO* piece) {
        if (piece && !piece->MainTexture().empty()) visit(piece->MainTexture().front());
    };
    add(&item);
    for (const AttachmentInfo& attachment : item.Attachment())
        add(attachment.ItemData);
}

} // namespace

const std::string* ThumbnailPath(const ItemSO& item) {
    if (!item.PreviewTexture().empty()) return &item.PreviewTexture();
    if (!item.MainTexture().empty()) return &item.MainTexture().front();
    return nullptr;
}

engine::SpritePtr HeldOrLoadedPicture(std::string_view assetPath,
                                      const std::function<engine::SpritePtr()>& load) {
    if (engine::SpritePtr held = HeldPicture(assetPath)) return held;
    engine::SpritePtr made = load();
    if (auto queued = g_queuedPictures.find(assetPath); queued != g_queuedPictures.end())
        g_queuedPictures.erase(queued);
    if (made) g_heldPictures.insert_or_assign(std::string(assetPath), made);
    return made;
}

engine::SpritePtr LoadItemPicture(std::string_view assetPath) {
    RequestThumbnails();
    return HeldOrLoadedPicture(assetPath, [assetPath] {
        // Queued rather than rasterised here: a doll built while its screen is hidden (at start-up, under
        // the curtain) has its pictures made on the workers, and waits only if something needs one at once.
        if (!g_queuedPictures.contains(assetPath)) {
            const std::string path(assetPath);
            engine::Pictures::Preload(std::span(&path, 1), DOLL_PIXELS_PER_UNIT);
        }
        return engine::Pictures::Load(assetPath, DOLL_PIXELS_PER_UNIT);
    });
}

void PreloadWornPictures(std::span<const ItemSO* const> items, engine::Pictures::Waiting waiting) {
    std::vector<std::string> paths;
    for (const ItemSO* item : items)
        if (item)
            ForEachWornPicture(*item, [&](const std::string& path) {
                // A picture something holds is in the picture cache already, which Preload would find
                // after checking its file.
                if (!HeldPicture(path)) paths.push_back(path);
            });
    Queue(paths, waiting);
}

void LoadWornPictures(const ItemSO& item) {
    ForEachWornPicture(item, [](const std::string& path) { LoadItemPicture(path); });
}

engine::SpritePtr LoadItemPictureCropped(std::string_view assetPath) {
    engine::SpritePtr whole = LoadItemPicture(assetPath);
    if (!whole) return nullptr;
    return engine::Sprite::Deferred(
        [whole] {
            engine::SpritePtr cropped = engine::CropToVisible(whole);
            return engine::Sprite::Parts{cropped->GetTexture(), cropped->PixelRect(),
                                         cropped->PixelsPerUnit()};
        },
        {0.5f, 0.5f}, whole->Name());
}

engine::SpritePtr LoadItemThumbnail(const ItemSO& item) {
    const std::string* path = ThumbnailPath(item);
    return path ? LoadItemPicture(*path) : nullptr;
}

} // namespace Vestiary
