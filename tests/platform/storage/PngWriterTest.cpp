/*
 * Encodes generated images with EncodePng and decodes them again with libpng, comparing size,
 * channels and every pixel. The source is RGBA with an optional gap after each row; the encoder
 * may keep or drop the alpha. A second test passes arguments that must give an empty result.
 */
#include "platform/storage/PngWriter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <png.h>
#include <vector>

using platform::EncodePng;
using platform::PngChannels;

namespace {

struct Decoded {
    int width = 0, height = 0;
    bool alpha = false;               // the file has an alpha channel
    std::vector<std::uint8_t> pixels; // RGBA, or RGB for a file without alpha
};

// An independent decoder, so the test does not share our writer's idea of the format.
std::optional<Decoded> DecodeWithLibpng(const std::vector<std::uint8_t>& png) {
    png_image image{};
    // libpng's simplified API refuses an image whose version is not set, and wants the other
    // fields zeroed.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Reading the header fills in the file's own format. Overwriting it below chooses the layout
    // of the decoded pixels, and PNG_IMAGE_SIZE depends on that choice, so the buffer is sized
    // after it.
    const bool alpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Decoded decoded{int(image.width), int(image.height), alpha,
                    std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) return std::nullopt;
    return decoded;
}

TEST(PngWriter, RoundTripsThroughLibpng) {
    const struct {
        int width, height;
        std::size_t padding; // bytes after each row, as a render target's pitch may have
    } cases[] = {{1, 1, 0}, {7, 5, 12}, {720, 1280, 0}, {3, 200, 4}};
    for (const auto& c : cases)
        for (PngChannels channels : {PngChannels::Rgba, PngChannels::Rgb}) {
            const bool rgb = channels == PngChannels::Rgb;
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (rgb ? " RGB" : " RGBA"));
            // The source has four bytes a pixel even when RGB is written; a width of 7 with 12
            // bytes of padding gives rows of 40 bytes.
            const std::size_t stride = std::size_t(c.width) * 4 + c.padding;
            // The padding keeps the value 0xEE, which is absent from the expected pixels, so an
            // encoder that ignores the stride is caught.
            std::vector<std::uint8_t> pixels(stride * std::size_t(c.height), 0xEE);
            std::vector<std::uint8_t> expected;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x) {
                    // Gradients, noise and transparency, so every byte lane and the Up filter's
                    // wrap-around matter.
                    const std::uint8_t px[4] = {std::uint8_t(x * 3), std::uint8_t(y * 7),
                                                std::uint8_t((x * y) ^ 0x5a),
                                                std::uint8_t(255 - (x + y) % 256)};
                    std::memcpy(&pixels[std::size_t(y) * stride + std::size_t(x) * 4], px, 4);
                    // For RGB the fourth byte is left out of the expectation, though the source
                    // still carries it.
                    expected.insert(expected.end(), px, px + (rgb ? 3 : 4));
                }
            std::vector<std::uint8_t> png = EncodePng(c.width, c.height, stride, pixels.data(), channels);
            ASSERT_FALSE(png.empty());
            std::optional<Decoded> decoded = DecodeWithLibpng(png);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->width, c.width);
            EXPECT_EQ(decoded->height, c.height);
            EXPECT_EQ(decoded->alpha, !rgb);
            EXPECT_TRUE(decoded->pixels == expected);
        }
}

TEST(PngWriter, BadArgumentsGiveNothing) {
    // 64 bytes are exactly a 4x4 RGBA image. The calls pass a zero width, a negative height, a
    // stride one byte short of 4 * 4, no pixels, and a size of 2^42 bytes, which has to be refused
    // before the small buffer is read.
    std::vector<std::uint8_t> pixels(64, 0);
    EXPECT_TRUE(EncodePng(0, 4, 16, pixels.data()).empty());
    EXPECT_TRUE(EncodePng(4, -1, 16, pixels.data()).empty());
    EXPECT_TRUE(EncodePng(4, 4, 15, pixels.data()).empty());
    EXPECT_TRUE(EncodePng(4, 4, 16, nullptr).empty());
    EXPECT_TRUE(EncodePng(1 << 20, 1 << 20, std::size_t(4) << 20, pixels.data()).empty());
}

} // namespace
