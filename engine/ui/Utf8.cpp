/*
 * Works on UTF-8 text at the level of bytes. Length, PopBack and Prefix only tell continuation
 * bytes from the rest, so they also accept malformed text; CleanTyped and LastCodePoint check
 * whole sequences through SequenceLength.
 */
#include "engine/ui/Utf8.h"

namespace engine::Utf8 {

namespace {
bool IsContinuation(unsigned char c) {
    // Continuation bytes have 10 as their top two bits, that is 0x80 to 0xBF.
    return (c & 0xC0) == 0x80;
}
// Length of the well-formed sequence starting at text[i], or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xD0 >> 5 is 6, so two bytes. A continuation byte
    // such as 0x85 matches no case and gives 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Tested before the loop, which would otherwise read past the end of a sequence that is cut
    // off.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
    if (length == 2 && lead < 0xC2) return 0; // overlong
    return length;
}
} // namespace

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

void PopBack(std::string& text) {
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Stops once the lead byte is gone: from 61 D0 AF it removes AF, then D0, and leaves "a".
        if (!IsContinuation(last)) return;
    }
}

std::string CleanTyped(std::string_view text) {
    std::string clean;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Skips a single byte, so a valid sequence right after a broken one is still found.
            ++i;
            continue;
        }
        unsigned char lead = static_cast<unsigned char>(text[i]);
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) clean.append(text.substr(i, length));
        i += length;
    }
    return clean;
}

std::string Prefix(std::string_view text, std::size_t maxCodePoints) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts where the next code point starts, which keeps the last one whole. For 61 D0 AF 62
        // and a limit of 2, the cut falls at index 3, before 62.
        if (count == maxCodePoints) return std::string(text.substr(0, i));
        ++count;
    }
    return std::string(text);
}

std::optional<char32_t> LastCodePoint(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 4) {
        --start;
        if (!IsContinuation(static_cast<unsigned char>(text[start]))) break;
    }
    if (start == text.size()) return std::nullopt;
    const std::size_t length = SequenceLength(text, start);
    // The sequence must end exactly at the end of the text: 61 AF steps back to 61, whose length
    // of 1 leaves AF over, so the result is nullopt.
    if (length == 0 || start + length != text.size()) return std::nullopt;
    static constexpr unsigned char LEAD_MASK[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask strips the length bits, then each further byte adds six bits: D0 AF gives 0x10,
    // then 0x10 << 6 | 0x2F = 0x42F.
    char32_t code = static_cast<unsigned char>(text[start]) & LEAD_MASK[length];
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[start + k]) & 0x3F);
    return code;
}

} // namespace engine::Utf8
