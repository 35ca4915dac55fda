#pragma once
// The monkey's moves: one random input event chosen from what the screen shows, written as play-script
// lines (most are one line; a hold or a trip away from the app are three). A tap goes to a live control
// more often than to a blind point, and to one pressed less often so far more readily than to one pressed
// often, so that tabs, items, tiles and every popup are actually reached, not just the first screen's
// buttons over and over; drags
// pick up placed objects (dropping some on the delete bar), scroll lists and sweep at random; waits let
// covers, ads and countdowns run; and now and then a simulated service changes (the network, ad fill, free
// disk, the gallery's permission, the clock, the language of the next start).
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/monkey/Glance.h"

namespace monkey {

struct Move {
    const char* kind; // for the report: "tap", "tap anywhere", "drag placed", "scroll", "wait", ...
    std::vector<std::string> lines;
    std::string control; // the path of the live control tapped, or ""
};

// pressed: how often each control (by path) was tapped so far in the run.
Move ChooseMove(const Glance& glance, int width, int height, const std::map<std::string, int>& pressed,
                std::mt19937_64& random);

} // namespace monkey
