#pragma once
// The play scripts the harness feeds the game. A loop run starts the game and plays the phases in order,
// each a few script lines that begin and end on the home screen; a check run starts the game on what a
// kill left and expects to find it all. Phases read and update a Plan, the harness's picture of the home
// as the script goes (the doll tiles by name, whether the oldest doll was deleted), so that every name a
// line taps exists when it runs.
//
// A new kind of step is one more Phase in LoopPhases(): a name and a function that appends its lines;
// what it must leave checkable goes into the Plan. The drag needs screen points: the check run before every
// loop run starts from the same files, so its `dump-tree` gives each "Placed<id>" its rectangle. The
// photo's album is the harness's own --gallery-dir.
#include <random>
#include <string>
#include <vector>

#include "tools/crash_harness/DataState.h"

namespace crash {

// The run's drag: by (dx, dy) screen pixels, from a point that every candidate's rectangle covers; one
// of them at most moves. No candidates when the run drags nothing.
struct Drag {
    double dx = 0, dy = 0;
    std::vector<int> candidates;
};

struct Plan {
    std::vector<std::string> tiles;     // doll tile names in list order, the add tile left out
    std::vector<int> tileIds;           // the doll each tile shows; -1 for one saved during this run
    std::vector<int> deleted;           // the saved dolls the run deletes, the oldest ones
    std::vector<PlacedRect> rects;      // the placed objects on screen at the run's start, in scene order
    std::vector<ItemDataInHome> placed; // their records at the run's start
    Drag drag;
    // Record units per screen pixel along x and y, learnt from a whole run's drag; 0 while unknown.
    double unitsPerPixelX = 0, unitsPerPixelY = 0;
    int runIndex = 0;
    std::mt19937_64* random = nullptr;
};

struct Phase {
    const char* name;
    void (*append)(std::string& script, Plan& plan);
};

const std::vector<Phase>& LoopPhases();

// Lines that start the game and bring it to the home screen.
std::string StartLines();
// The loop run for a data directory in state (its placedRects included): start, then every phase once.
std::string LoopScript(const DataState& state, Plan& plan);
// The setup run on an empty data directory: the first-run hints played through, two dolls saved.
std::string SetupScript();
// Starts the game on state and expects every saved doll's tile and every placed object, then writes the
// preferences to prefsDump and the object tree to treeDump.
std::string CheckScript(const DataState& state, const std::string& prefsDump, const std::string& treeDump);

} // namespace crash
