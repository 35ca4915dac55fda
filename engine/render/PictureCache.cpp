/*
 * Each entry holds a sprite, a packed copy or both. Store, and a Find that has to inflate a packed
 * copy, end in KeepWithinBound, which lets the oldest free sprites go to their packed form, drops
 * entries left with neither, then erases the oldest packed ones past the second bound. Order of
 * use comes from g_clock, and byte totals are summed afresh from the entries rather than tracked.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <map>

#include "engine/render/PixelPack.h"

namespace engine::PictureCache {

namespace {

struct Entry {
    SpritePtr sprite;  // null once let go
    PackedLater later; // while the sprite is kept
    PackedPtr packed;  // once it is let go, or made again from them
    Stamp stamp;
    std::uint64_t lastUse = 0;
};

std::map<std::string, Entry> g_entries;
// Counts uses, not time: each Store or matching Find takes the next number, so no two entries
// share a lastUse.
std::uint64_t g_clock = 0;
std::size_t g_bound = DEFAULT_BOUND, g_packedBound = MAX_PACKED_BYTES;

std::size_t SpriteBytes(const Entry& entry) {
    // A sprite still rasterising holds no pixels of its own yet.
    if (!entry.sprite || !entry.sprite->IsPrepared()) return 0;
    const TexturePtr& texture = entry.sprite->GetTexture();
    return texture ? texture->KeptBytes() : 0;
}

// Whether anyone but the cache has the sprite, or its texture through another sprite (a crop of it).
bool HeldElsewhere(const Entry& entry) {
    // The cache's own pointer is one count, so 2 or more means another holder. The entry must have
    // a sprite, as the next line dereferences it.
    if (entry.sprite.use_count() > 1) return true;
    return entry.sprite->IsPrepared() && entry.sprite->GetTexture().use_count() > 1;
}

SpritePtr SpriteOf(const Packed& packed, const std::string& name) {
    Texture::Trimmed pixels = Unpack(packed);
    if (pixels.width == 0) return nullptr;
    auto texture = Texture::FromTrimmed(std::move(pixels));
    if (!texture) return nullptr;
    // The rect spans the whole picture, not just the kept pixels, so the sprite has the same size
    // after being packed and made again.
    return std::make_shared<Sprite>(std::move(texture), Rect{0, 0, float(packed.width), float(packed.height)},
                                    packed.pixelsPerUnit, Vector2{0.5f, 0.5f}, name);
}

void LetGo(Entry& entry) {
    // The packed copy is asked for only now, and one from an earlier letting go is reused. If
    // there is none to be had, the entry ends up empty and KeepWithinBound erases it.
    if (!entry.packed && entry.later) entry.packed = entry.later();
    entry.later = nullptr;
    entry.sprite.reset();
}

// Gives iterators rather than keys: erasing one map element leaves the others valid, so the caller
// may erase while it walks the result.
template <class Pick> std::vector<std::map<std::string, Entry>::iterator> OldestFirst(Pick pick) {
    std::vector<std::map<std::string, Entry>::iterator> picked;
    for (auto it = g_entries.begin(); it != g_entries.end(); ++it)
        if (pick(it->second)) picked.push_back(it);
    std::sort(picked.begin(), picked.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    return picked;
}

void KeepWithinBound() {
    std::size_t bytes = Bytes();
    // Sprites held elsewhere are not candidates, so the total can stay above the bound until their
    // holders release them.
    if (bytes > g_bound)
        for (auto it : OldestFirst([](const Entry& e) { return e.sprite && !HeldElsewhere(e); })) {
            if (bytes <= g_bound) break;
            // Has to come before LetGo, after which SpriteBytes would answer 0.
            bytes -= SpriteBytes(it->second);
            LetGo(it->second);
        }
    // Must run before the packed pass, which dereferences packed in every entry without a sprite.
    // Find relies on the same rule.
    std::erase_if(g_entries, [](const auto& item) { return !item.second.sprite && !item.second.packed; });
    std::size_t packed = PackedBytes();
    if (packed > g_packedBound)
        for (auto it : OldestFirst([](const Entry& e) { return !e.sprite; })) {
            if (packed <= g_packedBound) break;
            packed -= it->second.packed->bytes.size();
            g_entries.erase(it);
        }
}

} // namespace

PackedPtr Pack(const Texture::Trimmed& pixels, float pixelsPerUnit) {
    auto packed = std::make_shared<Packed>(
        Packed{pixels.width, pixels.height, pixels.kept, pixels.flat, pixelsPerUnit, {}});
    // A picture with no kept pixels packs to empty bytes and is still valid; Unpack skips
    // inflating for it. Null means deflating gave nothing.
    if (pixels.rgba.empty()) return packed;
    packed->bytes = PixelPack::Deflate(pixels.rgba);
    return packed->bytes.empty() ? nullptr : packed;
}

Texture::Trimmed Unpack(const Packed& packed) {
    const Texture::Region& kept = packed.kept;
    Texture::Trimmed pixels{packed.width, packed.height, kept,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(kept.w) * kept.h * 4),
                            packed.flat};
    if (!pixels.rgba.empty() && !PixelPack::Inflate(packed.bytes, pixels.rgba)) return {};
    return pixels;
}

bool Has(const std::string& key, const Stamp& stamp) {
    auto found = g_entries.find(key);
    return found != g_entries.end() && found->second.stamp == stamp;
}

SpritePtr Find(const std::string& key, const Stamp& stamp, const std::string& name) {
    auto found = g_entries.find(key);
    // An entry with another stamp is left in place; a later Store under the key replaces it.
    if (found == g_entries.end() || !(found->second.stamp == stamp)) return nullptr;
    Entry& entry = found->second;
    entry.lastUse = ++g_clock;
    if (entry.sprite) return entry.sprite;
    SpritePtr sprite = SpriteOf(*entry.packed, name);
    if (!sprite) {
        g_entries.erase(found);
        return nullptr;
    }
    entry.sprite = sprite;
    // The local sprite is a second owner, so HeldElsewhere is true for this entry and the picture
    // about to be returned cannot be let go here.
    KeepWithinBound();
    return sprite;
}

void Store(const std::string& key, const Stamp& stamp, SpritePtr sprite, PackedLater packed) {
    // Replaces the old entry whole, packed copy included, since that may come from an earlier
    // state of the file.
    g_entries[key] = Entry{std::move(sprite), std::move(packed), nullptr, stamp, ++g_clock};
    KeepWithinBound();
}

void Forget(const std::string& key) {
    g_entries.erase(key);
}

void Clear() {
    g_entries.clear();
}

std::size_t Bytes() {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : g_entries)
        bytes += SpriteBytes(entry);
    return bytes;
}

std::size_t PackedBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : g_entries)
        if (entry.packed) bytes += entry.packed->bytes.size();
    return bytes;
}

std::size_t Bound() {
    return g_bound;
}

void SetBounds(std::size_t decoded, std::size_t packed) {
    g_bound = decoded;
    g_packedBound = packed;
    KeepWithinBound();
}

} // namespace engine::PictureCache
