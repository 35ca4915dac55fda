// The stretch's row kernels give the same sums and pixels on the widest registers the CPU has as on the
// narrow loops, and both the plain arithmetic's, over rows of every length, edge and weight.
#include "engine/render/StretchRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SoftwareBlend.h"

using namespace engine;

namespace {

std::uint32_t Noise(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Weights of the second row or pixel: the ends, where the first is weighed 128 alone, and any between.
int Weight(int trial, std::uint32_t& seed) {
    const int ends[] = {0, 127, 1};
    return trial % 4 < 3 ? ends[trial % 4] : static_cast<int>(Noise(seed) % 128);
}

// Lengths in pixels: under one register, odd, one past and one short of whole registers, and long rows.
const int LENGTHS[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 63, 100, 257, 1051};

// Runs what with the wide registers and without, returning both results.
template <class Result, class Run> std::pair<Result, Result> WideAndNarrow(Run run) {
    soft::SetWideRegistersAllowed(true);
    Result wide = run();
    soft::SetWideRegistersAllowed(false);
    Result narrow = run();
    soft::SetWideRegistersAllowed(true);
    return {wide, narrow};
}

} // namespace

TEST(StretchRows, MixDownIsTheSameOnEveryRegisterWidth) {
    std::uint32_t seed = 3;
    int trial = 0;
    for (int pixels : LENGTHS)
        for (int offset = 0; offset < 4; ++offset, ++trial) {
            SCOPED_TRACE(testing::Message() << pixels << " pixels from byte " << offset);
            const int n = pixels * 4;
            // Rows start anywhere against a register; black and white among the noise.
            std::vector<std::uint8_t> top(n + offset), bottom(n + offset);
            for (int i = 0; i < n + offset; ++i) {
                top[i] = i % 13 == 0 ? 255 : static_cast<std::uint8_t>(Noise(seed));
                bottom[i] = i % 11 == 0 ? 0 : i % 7 == 0 ? 255 : static_cast<std::uint8_t>(Noise(seed));
            }
            const int toBottom = Weight(trial, seed), toTop = 128 - toBottom;
            auto [wide, narrow] = WideAndNarrow<std::vector<std::int16_t>>([&] {
                std::vector<std::int16_t> mix(n);
                soft::MixDown(top.data() + offset, bottom.data() + offset, toTop, toBottom, mix.data(), n);
                return mix;
            });
            ASSERT_EQ(wide, narrow) << "weights " << toTop << ", " << toBottom;
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(wide[i], top[offset + i] * toTop + bottom[offset + i] * toBottom)
                    << "channel " << i;
        }
}

TEST(StretchRows, MixAcrossIsTheSameOnEveryRegisterWidth) {
    std::uint32_t seed = 5;
    int trial = 0;
    for (int mixedPixels : LENGTHS)
        for (int count : {1, 3, 8, 9, 13, 24, 31, 64, 333, 1500}) {
            SCOPED_TRACE(testing::Message() << count << " pixels from a row of " << mixedPixels);
            // Sums as two rows mixed down make them, the largest among them; exactly the padding past the
            // row, so a read beyond it is caught by the address sanitizer.
            std::vector<std::int16_t> mixed(mixedPixels * 4 + soft::MIXED_ROW_PADDING, 0);
            for (int i = 0; i < mixedPixels * 4; ++i)
                mixed[i] = static_cast<std::int16_t>(i % 17 == 0 ? 255 * 128 : Noise(seed) % (255 * 128 + 1));
            // Pixels reading anywhere, the first and last mixed pixels weighed alone as at the edges (and
            // every pixel of a row of one).
            std::vector<soft::Across> across(count);
            for (int x = 0; x < count; ++x, ++trial) {
                const bool edge = x == 0 || x == count - 1 || mixedPixels == 1;
                const int left = x == 0             ? 0
                                 : x == count - 1   ? mixedPixels - 1
                                 : mixedPixels == 1 ? 0
                                                    : static_cast<int>(Noise(seed) % (mixedPixels - 1));
                const int toRight = edge ? 0 : Weight(trial, seed);
                across[x] = {left * 4, (128 - toRight) | (toRight << 16)};
            }
            auto [wide, narrow] = WideAndNarrow<std::vector<std::uint8_t>>([&] {
                std::vector<std::uint8_t> out(count * 4);
                soft::MixAcross(mixed.data(), across.data(), count, out.data());
                return out;
            });
            ASSERT_EQ(wide, narrow);
            for (int x = 0; x < count; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int left = mixed[across[x].left + c], right = mixed[across[x].left + 4 + c];
                    const int expected =
                        (left * (across[x].weights & 0xffff) + right * (across[x].weights >> 16)) >> 14;
                    ASSERT_EQ(wide[x * 4 + c], expected) << "pixel " << x << " channel " << c;
                }
        }
}
