#pragma once
// The keys of the simulated services that scripts and the --sim file may set, with the values each
// accepts. Both are checked before the game starts, so a misspelt key or value fails loudly instead of
// silently leaving a default in place.
#include <optional>
#include <string>
#include <string_view>

// A message saying what is wrong, or nullopt when key and value are acceptable.
std::optional<std::string> CheckSimSetting(std::string_view key, std::string_view value);
