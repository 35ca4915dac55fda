#include <limits>
#include <random>

#include "platform/device/Device.h"

namespace platform::Device {
namespace {

// The standard fixes this engine's output for a seed, so a seeded run repeats on any system.
std::mt19937_64 g_numbers{0x5EED};
// UUIDs draw from their own stream, so asking for one does not shift the game's random numbers.
std::mt19937_64 g_uuids{0x5EED ^ 0x9E3779B97F4A7C15};

} // namespace

void SeedRandom(std::uint64_t seed) {
    g_numbers.seed(seed);
    g_uuids.seed(seed ^ 0x9E3779B97F4A7C15);
}

float RandomRange(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both ends of the range.
    const float unit = static_cast<float>(g_numbers() >> 40) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

int RandomRange(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Draws past the last whole multiple of span would favour the low values.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / span * span;
    std::uint64_t draw;
    do
        draw = g_numbers();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

std::string NewUuid() {
    std::uint8_t bytes[16];
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t bits = g_uuids();
        for (int i = 0; i < 8; ++i)
            bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0f];
    }
    return text;
}

} // namespace platform::Device
