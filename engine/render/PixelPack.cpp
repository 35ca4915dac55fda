#include "engine/render/PixelPack.h"

#include <libdeflate.h>

#include <memory>

namespace engine::PixelPack {

namespace {

struct Free {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

// One of each per thread: they are not shareable, and making one costs more than packing a small picture.
// The fastest level: these pictures pack well at any level, and the workers pack while they rasterise.
libdeflate_compressor* Compressor() {
    thread_local std::unique_ptr<libdeflate_compressor, Free> compressor(libdeflate_alloc_compressor(1));
    return compressor.get();
}

libdeflate_decompressor* Decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, Free> decompressor(libdeflate_alloc_decompressor());
    return decompressor.get();
}

} // namespace

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> pixels) {
    libdeflate_compressor* compressor = Compressor();
    if (!compressor || pixels.empty()) return {};
    std::vector<std::uint8_t> packed(libdeflate_deflate_compress_bound(compressor, pixels.size()));
    std::size_t size =
        libdeflate_deflate_compress(compressor, pixels.data(), pixels.size(), packed.data(), packed.size());
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

bool Inflate(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out) {
    libdeflate_decompressor* decompressor = Decompressor();
    if (!decompressor) return false;
    std::size_t size = 0;
    return libdeflate_deflate_decompress(decompressor, packed.data(), packed.size(), out.data(), out.size(),
                                         &size) == LIBDEFLATE_SUCCESS &&
           size == out.size();
}

} // namespace engine::PixelPack
