/*
 * Awake preloads the pictures of all four folders, then builds one sprite list per folder.
 * GetSprites and Folder map the same CatalogIDs, so the two switches must change together, or a
 * catalog would show another folder's pictures.
 */
#include "game/home/LoadDataInResources.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"

namespace {

LoadDataInResources::SpriteSet LoadSet(int catalogID) {
    const std::string folder = LoadDataInResources::Folder(catalogID);
    LoadDataInResources::SpriteSet set;
    for (const std::string& path : LoadDataInResources::ListPictures(folder))
        set.push_back(engine::Pictures::Load(path, LoadDataInResources::PIXELS_PER_UNIT));
    if (set.empty()) engine::Debug::LogWarning("LoadDataInResources: no pictures in " + folder);
    return set;
}

} // namespace

void LoadDataInResources::Awake() {
    std::vector<std::string> pictures;
    for (int catalogID = 0; catalogID < 4; ++catalogID)
        for (std::string& path : ListPictures(Folder(catalogID)))
            pictures.push_back(std::move(path));
    // Takes the paths of all four sets in one call, with the same pixels per unit as the loads in
    // LoadSet that follow.
    engine::Pictures::Preload(pictures, PIXELS_PER_UNIT);
    // The order of these four loads is free, but each number must match the field's case in
    // GetSprites: 3 falls to the default there, which is Alphabets.
    SpritesBG = LoadSet(0);
    Alphabets = LoadSet(3);
    SpritesSticker = LoadSet(1);
    SpritesBoxChat = LoadSet(2);
}

const LoadDataInResources::SpriteSet& LoadDataInResources::GetSprites(int i) const {
    switch (i) {
    case 0:
        return SpritesBG;
    case 1:
        return SpritesSticker;
    case 2:
        return SpritesBoxChat;
    default:
        return Alphabets;
    }
}

std::string LoadDataInResources::Folder(int catalogID) {
    switch (catalogID) {
    case 0:
        return "Pictures/BG";
    case 1:
        return "Pictures/Sticker";
    case 2:
        return "Pictures/BoxChat";
    default:
        return "Pictures/Alphabet";
    }
}

std::vector<std::string> LoadDataInResources::ListPictures(std::string_view folder) {
    std::vector<std::string> pictures;
    // The ending is compared with case, so a file ending in .PNG is left out and takes up no
    // index.
    for (std::string& path : engine::Assets::ListFolder(folder))
        if (path.ends_with(".svg") || path.ends_with(".png")) pictures.push_back(std::move(path));
    return pictures;
}
