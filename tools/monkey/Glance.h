#pragma once
// What the monkey sees of the screen between two commands: the controls a press would reach now (not
// those another element covers or a scroll view clips away), and which screens, popups and ad covers
// show. Points are screen pixels, top-left origin, whole numbers, so that a command written with them
// plays the same when the event log is replayed.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace monkey {

struct Target {
    std::string path;
    engine::Rect rect; // on screen, cut to the screen's bounds
    int x = 0, y = 0;  // a point of it that a press reaches
};

struct Glance {
    std::vector<Target> taps;         // buttons, text fields and sliders a press reaches
    std::vector<Target> scrolls;      // scroll views (and sliders) a drag from the point would move
    std::vector<Target> placed;       // objects on the home screen a press picks up and drags
    std::vector<std::string> showing; // the names of Sights() showing now, in Sights() order
    bool typing = false;              // a text field has the focus
};

// Looks at the current scene on a screen of width x height pixels; random picks the points tried on
// objects whose picture has see-through parts.
Glance LookAtScreen(int width, int height, std::mt19937_64& random);
// Only the sights showing now (Glance::showing).
std::vector<std::string> ShowingNow();

// The screens, popups and covers the monkey counts, by the name its report gives each.
const std::vector<std::string>& Sights();

} // namespace monkey
