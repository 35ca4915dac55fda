#include "platform/storage/PngWriter.h"

#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t FILTER_UP = 2;
// Far above any screen; keeps the buffers' sizes from overflowing.
constexpr std::size_t MAX_PIXELS = std::size_t(1) << 28;
constexpr std::size_t MAX_CHUNK_DATA = (std::size_t(1) << 31) - 1;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

libdeflate_compressor* Compressor() {
    // One per thread: a compressor is not shareable, and making one costs more than a small picture.
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(1));
    return compressor.get();
}

std::uint8_t* PutU32(std::uint8_t* at, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        *at++ = static_cast<std::uint8_t>(value >> shift);
    return at;
}

// The chunk's data already sits after its length and type; writes those around it and returns its end.
std::uint8_t* FinishChunk(std::uint8_t* chunk, const char (&type)[5], std::size_t size) {
    PutU32(chunk, static_cast<std::uint32_t>(size));
    std::memcpy(chunk + 4, type, 4);
    return PutU32(chunk + 8 + size, libdeflate_crc32(0, chunk + 4, size + 4));
}

// One row's Up-filtered bytes, keeping the first KEPT of each pixel's four channels. The row above is
// taken as zeros for the first row (above null).
template <std::size_t KEPT>
void FilterRowUp(const std::uint8_t* row, const std::uint8_t* above, int width, std::uint8_t* out) {
    if constexpr (KEPT == 4) {
        // Every byte is kept: one flat loop, which the compiler vectorises.
        const std::size_t bytes = std::size_t(width) * 4;
        if (!above) {
            std::memcpy(out, row, bytes);
            return;
        }
        for (std::size_t i = 0; i < bytes; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    } else {
        static constexpr std::uint8_t ZEROS[4] = {};
        for (int x = 0; x < width; ++x, row += 4, out += KEPT) {
            const std::uint8_t* up = above ? above + 4 * std::size_t(x) : ZEROS;
            for (std::size_t c = 0; c < KEPT; ++c)
                out[c] = static_cast<std::uint8_t>(row[c] - up[c]);
        }
    }
}

std::vector<std::uint8_t> Fail(std::string_view why) {
    engine::Debug::LogError("Cannot encode a PNG: " + std::string(why));
    return {};
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::size_t stride, const std::uint8_t* rgba,
                                    PngChannels channels) {
    if (width <= 0 || height <= 0)
        return Fail("empty size " + std::to_string(width) + "x" + std::to_string(height));
    if (std::size_t(width) * std::size_t(height) > MAX_PIXELS)
        return Fail("too large at " + std::to_string(width) + "x" + std::to_string(height));
    if (!rgba) return Fail("no pixels");
    if (stride < std::size_t(width) * 4)
        return Fail("row stride " + std::to_string(stride) + " below the row width");
    libdeflate_compressor* compressor = Compressor();
    if (!compressor) return Fail("out of memory");

    // Each row is its filter byte followed by the byte-wise difference from the row above (zero above row 0).
    // The work buffers stay with the thread: fresh pages for every frame cost more than the filtering.
    thread_local std::vector<std::uint8_t> filtered, compressed;
    const bool rgb = channels == PngChannels::Rgb;
    const std::size_t filteredRow = std::size_t(width) * (rgb ? 3 : 4) + 1;
    filtered.resize(filteredRow * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * stride;
        std::uint8_t* out = filtered.data() + std::size_t(y) * filteredRow;
        *out++ = FILTER_UP;
        if (rgb)
            FilterRowUp<3>(row, y == 0 ? nullptr : row - stride, width, out);
        else
            FilterRowUp<4>(row, y == 0 ? nullptr : row - stride, width, out);
    }
    compressed.resize(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    const std::size_t zlibSize = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                                          compressed.data(), compressed.size());
    if (zlibSize == 0) return Fail("the compressor ran out of room");
    if (zlibSize > MAX_CHUNK_DATA) return Fail("the compressed data exceeds one chunk");

    // One IDAT chunk holds it all (MAX_PIXELS keeps the data well under the chunk limit).
    constexpr std::size_t HEADER_CHUNK = 12 + 13, CHUNK_OVERHEAD = 12;
    std::vector<std::uint8_t> png(sizeof SIGNATURE + HEADER_CHUNK + zlibSize + 2 * CHUNK_OVERHEAD);
    std::memcpy(png.data() + sizeof SIGNATURE + HEADER_CHUNK + 8, compressed.data(), zlibSize);
    std::uint8_t* at = png.data();
    std::memcpy(at, SIGNATURE, sizeof SIGNATURE);
    at += sizeof SIGNATURE;
    std::uint8_t* header =
        PutU32(PutU32(at + 8, static_cast<std::uint32_t>(width)), static_cast<std::uint32_t>(height));
    header[0] = 8;           // bits per sample
    header[1] = rgb ? 2 : 6; // colour type: RGB or RGBA
    header[2] = 0;           // deflate
    header[3] = 0;           // adaptive filtering
    header[4] = 0;           // no interlace
    at = FinishChunk(at, "IHDR", 13);
    at = FinishChunk(at, "IDAT", zlibSize);
    FinishChunk(at, "IEND", 0);
    return png;
}

} // namespace platform
