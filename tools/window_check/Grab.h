#pragma once
// The X screen as it is shown: the root window of $DISPLAY with every window on it.
#include <optional>
#include <string>

#include "tools/window_check/Likeness.h"

namespace window_check {

// Nullopt, with the reason in error, when the display cannot be opened or read.
std::optional<Picture> GrabScreen(std::string& error);

} // namespace window_check
