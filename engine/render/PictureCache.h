#pragma once
// Inside the render module: the pictures Load made, by cache key (path, pixels per unit, screen scale),
// each with the file's stamp so that a changed file is read again. Main thread only.
// Bounded by bytes: once the decoded pixels of the cached pictures pass Bound(), the least recently used
// pictures that no one else holds are let go, never one that a renderer, an image or any caller still
// has (so never one on screen). A picture let go keeps its pixels deflated (PixelPack), so asking for it
// again makes the same sprite in a fraction of the time its decoding took; those packed copies are
// bounded too (MAX_PACKED_BYTES), past which the least recently used are forgotten and decoded again when
// asked for.
// The bounds were chosen from the dress-up session of bench_game_frames: at 64 MB, reopening a tab costs
// what it did unbounded, at 48 MB it costs half again as much (its thumbnails are made again).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::PictureCache {

// What a picture file looked like on disk when it was read.
struct Stamp {
    std::filesystem::file_time_type writeTime;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
};

// A picture's kept pixels deflated, with what its sprite needs besides.
struct Packed {
    int width = 0, height = 0; // the whole picture
    Texture::Region kept;
    Texture::FlatRuns flat;
    float pixelsPerUnit = 128;
    std::vector<std::uint8_t> bytes;
};
using PackedPtr = std::shared_ptr<const Packed>;
// The trimmed pixels packed; null when they cannot be. Safe on any thread.
PackedPtr Pack(const Texture::Trimmed& pixels, float pixelsPerUnit);
// The packed pixels as they were; width 0 when they do not inflate. Safe on any thread.
Texture::Trimmed Unpack(const Packed& packed);

// What a picture is while cached: its sprite, and its packed pixels, asked for when the sprite is let go
// (a sprite still rasterising has them only once it is done; null: none).
using PackedLater = std::function<PackedPtr()>;

constexpr std::size_t DEFAULT_BOUND = 64u << 20;
constexpr std::size_t MAX_PACKED_BYTES = 32u << 20;

// Whether key holds a picture of the file as stamped (without making its sprite).
bool Has(const std::string& key, const Stamp& stamp);
// The sprite under key for the file as stamped, made again from its packed pixels when it was let go
// (named name); null when there is none. A use, for the bound's order.
SpritePtr Find(const std::string& key, const Stamp& stamp, const std::string& name);
// Keeps sprite under key, in place of what was there, then keeps the cache within its bound.
void Store(const std::string& key, const Stamp& stamp, SpritePtr sprite, PackedLater packed);
void Forget(const std::string& key);
void Clear();

// Decoded bytes of the cached sprites (their textures' kept pixels; a sprite still rasterising counts from
// its first use), and bytes of the packed copies.
std::size_t Bytes();
std::size_t PackedBytes();
std::size_t Bound();
// For tests and measurements: the bounds on decoded and on packed bytes.
void SetBounds(std::size_t decoded, std::size_t packed);

} // namespace engine::PictureCache
