#pragma once
// The stored text form of a colour: six upper-case hexadecimal digits RRGGBB, no "#", no alpha.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Vestiary {

// Each channel times 255, rounded to the nearest integer (a half goes to the even neighbour), clamped to
// 0..255; alpha is dropped.
std::string ColorToText(engine::Color color);
// Exactly six hexadecimal digits (either case); alpha becomes 1. Anything else gives nullopt.
std::optional<engine::Color> ColorFromText(std::string_view text);

} // namespace Vestiary
