#pragma once
// LoadDataInResources: the scene singleton holding the home screen's four picture sets, loaded once in
// Awake from the picture folders Pictures/BG, Pictures/Sticker, Pictures/BoxChat and Pictures/Alphabet.
// A set lists its folder's pictures (.svg, .png) in file name order, the same on every run, because placed
// decorations and the lock definitions name a picture by its index. A picture that cannot be read keeps
// its index as a null sprite; an absent or empty folder gives an empty set and a warning line.
// Sprites are drawn at 128 pixels per world unit, so a full-screen background is 10 units tall.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"

class LoadDataInResources : public engine::Singleton<LoadDataInResources> {
public:
    using SpriteSet = std::vector<engine::SpritePtr>;
    static constexpr float PIXELS_PER_UNIT = 128;

    SpriteSet SpritesBG;      // CatalogID 0
    SpriteSet SpritesSticker; // CatalogID 1
    SpriteSet SpritesBoxChat; // CatalogID 2
    SpriteSet Alphabets;      // every other CatalogID

    // The set a home catalog's CatalogID selects.
    const SpriteSet& GetSprites(int i) const;

    // The picture folder a CatalogID selects ("Pictures/BG" for 0; "Pictures/Alphabet" for 3 and others).
    static std::string Folder(int catalogID);
    // The pictures of a folder as asset paths, in the order a set lists them.
    static std::vector<std::string> ListPictures(std::string_view folder);

protected:
    void Awake() override;
};
