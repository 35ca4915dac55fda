#pragma once
// The built-in tour: the first run played from tap-to-play to the photo on a fixed clock, with one
// numbered shot of each step written into a folder. It is an ordinary play script, so the tour checks
// each step as it goes and its shots come out the same on every machine.
#include <filesystem>
#include <string>

std::string TourScript(const std::filesystem::path& shotsDir);
