/*
 * Turns a mangled type name into the short name that SingletonBase::Instance gives to an object it
 * creates.
 */
#include "engine/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string ShortTypeName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : mangledName;
    // The last "::" outside template arguments ends the namespaces.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // In "engine::Box<game::Item>" the first "::" sets start to 8; the second lies at depth 1
        // and is passed over, leaving "Box<game::Item>".
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

} // namespace engine::detail
