// A picture the cover hides is stretched ahead, and the frame that uncovers it draws what it would have.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/StretchAhead.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int W = 200, H = 160;

// Noise with clear patches, trimmed as pictures are.
TexturePtr NoisyPicture(std::uint32_t seed) {
    constexpr int P = 120;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(P) * P * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes each time; the lowest bits,
        // which repeat soonest, are shifted away.
        seed = seed * 1664525u + 1013904223u;
        rgba[i] = static_cast<std::uint8_t>(seed >> 8);
    }
    // Clears the alpha of three pixels in every 13. A row of 120 is not a multiple of 13, so the
    // patches shift from row to row.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (i / 4 % 13 < 3) rgba[i] = 0;
    return Texture::FromTrimmed(Texture::Trim(rgba.data(), P * 4, P, P));
}

} // namespace

TEST(StretchAhead, AHiddenPictureIsStretchedBeforeItShowsToTheSameBytes) {
    auto device = RenderDevice::CreateHeadless(W, H);
    const Rect source{0, 0, 120, 120}, destination{23.5f, 11.25f, 151.5f, 137.75f};
    // Equal bytes in separate textures, so the stretch made for one cannot serve the other.
    TexturePtr ahead = NoisyPicture(5), plain = NoisyPicture(5);

    // Under the cover: nothing drawn, its stretch made meanwhile.
    device->BeginFrame();
    const std::vector<std::uint8_t> black = device->ReadScreenPixels();
    device->BeginFrame();
    device->CoverScreen({0, 0, W, H});
    device->DrawTexture(*ahead, source, destination);
    device->FinishDraws();
    EXPECT_EQ(device->ReadScreenPixels(), black);
    soft::KeepStretchesMadeAhead(true);
    // A stretch is looked up by source and whole-pixel size: 151.5 x 137.75 is found as 151 x 137.
    EXPECT_TRUE(ahead->FindStretch({0, 0, 120, 120}, 151, 137));

    // Uncovered: drawn from that copy, as a picture stretched there and then.
    device->BeginFrame();
    device->DrawTexture(*ahead, source, destination);
    const std::vector<std::uint8_t> fromAhead = device->ReadScreenPixels();
    device->BeginFrame();
    device->DrawTexture(*plain, source, destination);
    EXPECT_EQ(fromAhead, device->ReadScreenPixels());
    // Without this, two blank frames would pass as a match.
    EXPECT_NE(fromAhead, black);
}

TEST(StretchAhead, APictureTweenedUnderTheCoverIsNotStretchedAheadUntilItHolds) {
    auto device = RenderDevice::CreateHeadless(W, H);
    TexturePtr picture = NoisyPicture(7);
    auto hiddenAt = [&](float size) {
        device->BeginFrame();
        device->CoverScreen({0, 0, W, H});
        device->DrawTexture(*picture, {0, 0, 120, 120}, {10, 10, size, size});
        soft::KeepStretchesMadeAhead(true);
    };
    // Each size differs from the last, so neither 84 nor 88 may be stretched. 80 is left
    // unchecked: a first draw can be stretched at once, as in the test above.
    hiddenAt(80);
    hiddenAt(84);
    hiddenAt(88);
    EXPECT_FALSE(picture->FindStretch({0, 0, 120, 120}, 84, 84));
    EXPECT_FALSE(picture->FindStretch({0, 0, 120, 120}, 88, 88));
    // The second frame running at 88 counts as holding still.
    hiddenAt(88);
    EXPECT_TRUE(picture->FindStretch({0, 0, 120, 120}, 88, 88));
}

TEST(StretchAhead, ADeviceGoingDropsWhatWasQueued) {
    TexturePtr picture = NoisyPicture(9);
    {
        auto device = RenderDevice::CreateHeadless(W, H);
        device->BeginFrame();
        device->CoverScreen({0, 0, W, H});
        device->DrawTexture(*picture, {0, 0, 120, 120}, {10, 10, 90, 90});
    }
    // The inner scope has already destroyed the device, with the covered draw never finished.
    soft::KeepStretchesMadeAhead(true);
    EXPECT_FALSE(picture->FindStretch({0, 0, 120, 120}, 90, 90));
    // Only the local pointer is left, so no queued work still holds the texture.
    EXPECT_EQ(picture.use_count(), 1);
}
