#pragma once
// CompactWriter: appends compact JSON text piece by piece, for files too large to build as a JSON tree
// first. Its strings and numbers are the bytes platform::Json::Compact gives for the same values, so a
// file keeps its exact form whichever of the two wrote it.
#include <cstdint>
#include <string>
#include <string_view>

class CompactWriter {
public:
    void Reserve(std::size_t bytes) { _text.reserve(bytes); }
    // Text that is already JSON (punctuation and keys).
    void Raw(std::string_view json) { _text.append(json); }
    void Int(std::int64_t value);
    // A quoted, escaped string; invalid UTF-8 is replaced as Compact replaces it.
    void String(std::string_view value);
    std::string Take() { return std::move(_text); }

private:
    std::string _text;
};
