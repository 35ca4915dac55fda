/*
 * Converts colours to and from six hexadecimal digits, one byte per channel, so a round trip can
 * move a channel to the nearest 1/255 step.
 */
#include "game/core/ColorText.h"

#include <cmath>

namespace Vestiary {

namespace {

int ToByte(float channel) {
    if (!(channel > 0)) return 0; // also NaN
    // nearbyint uses the current rounding mode, round-half-even unless someone changed it.
    double scaled = std::nearbyint(static_cast<double>(channel) * 255.0);
    // Clamped before the cast, since converting an infinite or huge double to int is undefined. A
    // channel of 0.5 scales to 127.5, rounds to 128 and is written as "80".
    return scaled > 255 ? 255 : static_cast<int>(scaled);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string ColorToText(engine::Color color) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (float channel : {color.r, color.g, color.b}) {
        int byte = ToByte(channel);
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

std::optional<engine::Color> ColorFromText(std::string_view text) {
    // The length test keeps the indexing below in range.
    if (text.size() != 6) return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = HexDigit(text[2 * i]), low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], 1);
}

} // namespace Vestiary
