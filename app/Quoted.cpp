#include "app/Quoted.h"

std::string Quoted(std::string_view text) {
    // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) about "\"" + std::string(text).
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}
