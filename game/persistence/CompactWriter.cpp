#include "game/persistence/CompactWriter.h"

#include <charconv>

#include "platform/storage/JsonFile.h"

void CompactWriter::Int(std::int64_t value) {
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error; // 24 characters hold every 64-bit integer
    _text.append(digits, end);
}

void CompactWriter::String(std::string_view value) {
    // Saved strings are mostly plain ASCII paths and colours, which need no escaping; anything else
    // (quotes, controls, non-ASCII, broken UTF-8) goes through the JSON library for its exact bytes.
    bool plain = true;
    for (char c : value) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (!plain) {
        _text.append(platform::Json::Compact(nlohmann::ordered_json(std::string(value))));
        return;
    }
    _text.push_back('"');
    _text.append(value);
    _text.push_back('"');
}
