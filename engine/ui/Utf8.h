#pragma once
// UTF-8 helpers for typed text: counting and trimming by whole characters (code points), never by bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// Number of code points; stray continuation bytes count as nothing.
std::size_t Length(std::string_view text);
// text without its last code point (a Cyrillic letter is two bytes, an emoji four); "" stays "".
void PopBack(std::string& text);
// The well-formed code points of text, without control characters (line breaks, tabs, escapes).
std::string CleanTyped(std::string_view text);
// The last code point of text; nullopt when text is empty or does not end in a well-formed one.
std::optional<char32_t> LastCodePoint(std::string_view text);
// The first maxCodePoints code points of text.
std::string Prefix(std::string_view text, std::size_t maxCodePoints);

} // namespace engine::Utf8
