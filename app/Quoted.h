#pragma once
// "text" with its double quotes, as the driver's messages show names, values and texts.
#include <string>
#include <string_view>

std::string Quoted(std::string_view text);
