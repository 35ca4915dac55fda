#pragma once
// Reading a stored number as a 32-bit id or count. Heavy header (nlohmann): include from .cpp files only.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace Vestiary {

// The value as a 32-bit signed integer: an integer in range, or a float with an integral value in range
// (a hand-edited 3.0 still names 3). Nullopt for anything else, huge numbers included.
std::optional<std::int32_t> AsInt32(const nlohmann::ordered_json& value);

} // namespace Vestiary
