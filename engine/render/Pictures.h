#pragma once
// Pictures: PNG and SVG files made into sprites. Failures give a null sprite and a warning line. A sprite
// spans the whole picture, but its texture keeps only the part holding visible pixels (Texture::Kept).
//   Load     an asset path (engine::Assets) or an absolute file path. PNG keeps its own pixels; SVG is
//            rasterised at its natural size x the screen scale, with pixelsPerUnit x the screen scale, so
//            its world size is the same on every screen. Cached by path and scale; a file that changed
//            on disk since (saved preview pictures are rewritten) is read again. The cache is bounded: a
//            picture no one holds any more may be let go, and is made again when asked for (PictureCache).
//   Preload  the pictures of Load not cached yet, rasterised on several threads at once and then cached, so
//            a screen that loads many pictures at once waits for the slowest core's share, not for all.
//            The workers take on no more than MAX_CANVAS_BYTES_IN_FLIGHT of canvases at once.
//            Asked to wait Packed, a picture done before any Load asks for it keeps only its pixels
//            packed (PixelPack), a small part of their size: for pictures prepared in case they are
//            wanted. The Load that takes it has them unpacked on a worker, and its sprite waits for
//            that when first drawn (a millisecond or so for a doll-sized piece).
//   HoldPreloads  while held, what Preload queues waits for the workers until the hold is let go; a Load
//            that needs a held picture before then still gets it, rasterised by the thread that waits.
//            Holds add up: each true is let go by one false (one too many does nothing). A start-up holds
//            what its first frame does not show, so that frame has the cores to itself; a screen change
//            holds while its dearest frames are drawn.
//            A new run (ClearCache) starts unheld.
//   LoadPng  PNG bytes in memory, or a PNG file by absolute path, never cached.
// The screen scale is the screen height / 1280 (set by the app from --size).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine::Pictures {

SpritePtr Load(std::string_view path, float pixelsPerUnit = 128);
enum class Waiting : std::uint8_t { Decoded, Packed };
void Preload(std::span<const std::string> paths, float pixelsPerUnit = 128,
             Waiting waiting = Waiting::Decoded);
void HoldPreloads(bool hold);
SpritePtr LoadPng(std::span<const std::uint8_t> bytes, float pixelsPerUnit = 128, std::string name = {});
SpritePtr LoadPng(const std::filesystem::path& file, float pixelsPerUnit = 128);

// The workers together decode no more than this many bytes of whole pictures at once (or one picture
// alone, when larger): each holds its picture's whole canvas while it rasterises.
constexpr std::size_t MAX_CANVAS_BYTES_IN_FLIGHT = 20u << 20;

// For tests and measurements: once the workers have nothing left to do, the bytes of the pictures
// prepared ahead that no Load has taken yet, decoded and packed, and the most bytes of canvases the
// workers decoded at once since the cache was last cleared.
struct PreparedBytes {
    std::size_t decoded = 0, packed = 0, mostCanvasAtOnce = 0;
};
PreparedBytes PreparedOnceIdle();

void SetScreenScale(float scale); // values <= 0 are taken as 1
float ScreenScale();
void ClearCache();

} // namespace engine::Pictures
