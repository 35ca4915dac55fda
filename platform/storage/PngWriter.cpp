#include "platform/storage/PngWriter.h"

#include <algorithm>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace platform {
namespace {

constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t FilterUp = 2;
// Any chunk may hold up to 2^31 - 1 bytes; big pictures split their data over several IDAT chunks.
constexpr std::size_t MaxChunk = std::size_t(1) << 30;
// Far above any screen; keeps the buffers' sizes from overflowing.
constexpr std::size_t MaxPixels = std::size_t(1) << 28;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

libdeflate_compressor* Compressor() {
    // One per thread: a compressor is not shareable, and making one costs more than a small picture.
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(1));
    return compressor.get();
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    PutU32(out, libdeflate_crc32(0, out.data() + typeAt, size + 4));
}

std::vector<std::uint8_t> Fail(std::string_view why) {
    engine::Debug::LogError("Cannot encode a PNG: " + std::string(why));
    return {};
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::size_t stride, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0)
        return Fail("empty size " + std::to_string(width) + "x" + std::to_string(height));
    if (std::size_t(width) * std::size_t(height) > MaxPixels)
        return Fail("too large at " + std::to_string(width) + "x" + std::to_string(height));
    if (!rgba) return Fail("no pixels");
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (stride < rowBytes) return Fail("row stride " + std::to_string(stride) + " below the row width");
    libdeflate_compressor* compressor = Compressor();
    if (!compressor) return Fail("out of memory");

    // Each row is its filter byte followed by the byte-wise difference from the row above (zero above row 0).
    const std::size_t filteredRow = rowBytes + 1;
    std::vector<std::uint8_t> filtered(filteredRow * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + std::size_t(y) * stride;
        std::uint8_t* out = filtered.data() + std::size_t(y) * filteredRow;
        out[0] = FilterUp;
        if (y == 0) {
            std::memcpy(out + 1, row, rowBytes);
            continue;
        }
        const std::uint8_t* above = row - stride;
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }

    std::vector<std::uint8_t> zlib(libdeflate_zlib_compress_bound(compressor, filtered.size()));
    const std::size_t zlibSize =
        libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), zlib.data(), zlib.size());
    if (zlibSize == 0) return Fail("the compressor ran out of room");

    std::vector<std::uint8_t> png;
    png.reserve(sizeof Signature + 25 + zlibSize + 12 * (zlibSize / MaxChunk + 1) + 12);
    png.insert(png.end(), std::begin(Signature), std::end(Signature));
    std::uint8_t header[13];
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    for (int i = 0; i < 2; ++i)
        for (int b = 0; b < 4; ++b)
            header[i * 4 + b] = static_cast<std::uint8_t>(size[i] >> (24 - 8 * b));
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // no interlace
    PutChunk(png, "IHDR", header, sizeof header);
    for (std::size_t at = 0; at < zlibSize; at += MaxChunk)
        PutChunk(png, "IDAT", zlib.data() + at, std::min(MaxChunk, zlibSize - at));
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace platform
