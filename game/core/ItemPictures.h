#pragma once
// The one place where the doll core turns a picture asset path into a sprite. Every doll picture is drawn
// at 128 pixels per world unit on the body's canvas.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"

namespace Vestiary {

class ItemSO;

inline constexpr float DOLL_PIXELS_PER_UNIT = 128;

// The sprite of a picture asset, or null (with a warning from the picture cache) when it cannot be read:
// the doll's pieces, the lists' thumbnails and the tabs' icons. One no longer cached is made on the
// picture workers, and what draws it waits for it.
engine::SpritePtr LoadItemPicture(std::string_view assetPath);

// The doll's and the lists' pictures by asset path, held weakly: while anything holds one (a renderer, a
// thumbnail, the picture cache, which keeps whatever someone holds), asking again finds it here instead of
// going back to the picture store, which checks the file on disk each time (assets do not change while
// the game runs). Holding nothing itself, this keeps no picture in memory. Otherwise load makes it, and
// what it makes is remembered. Every picture asked for here is at DOLL_PIXELS_PER_UNIT.
engine::SpritePtr HeldOrLoadedPicture(std::string_view assetPath,
                                      const std::function<engine::SpritePtr()>& load);

// An item picture cut to its drawn part (engine::CropToVisible), for showing the piece rather than the
// doll-sized canvas it is drawn on. The cut is made when the sprite is first drawn or measured, so a list
// built ahead of time leaves the picture to rasterise on the workers instead of waiting for it here.
engine::SpritePtr LoadItemPictureCropped(std::string_view assetPath);

// Queues what wearing these items draws (each one's picture and its attachments') on the picture workers,
// so that an item picked from a list shown now finds its picture rasterised instead of making it then.
// Pieces that may well not be worn wait packed (the one picked is unpacked as it is put on); pieces sure
// to be worn wait decoded.
void PreloadWornPictures(std::span<const ItemSO* const> items,
                         engine::Pictures::Waiting waiting = engine::Pictures::Waiting::Packed);
// Loads what wearing the item draws, now: a picture left packed by PreloadWornPictures starts to unpack
// on the picture workers, so that wearing the item a moment later finds it ready.
void LoadWornPictures(const ItemSO& item);

// The picture that stands for an item in a list: its thumbnail picture, or its first picture when it has
// none; null for an item without pictures. ThumbnailPath is its asset path.
const std::string* ThumbnailPath(const ItemSO& item);
engine::SpritePtr LoadItemThumbnail(const ItemSO& item);

} // namespace Vestiary
