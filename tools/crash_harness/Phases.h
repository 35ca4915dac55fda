#pragma once
// The play scripts the harness feeds the game. A loop run starts the game and plays the phases in order,
// each a few script lines that begin and end on the home screen; a check run starts the game on what a
// kill left and expects to find it all. Phases read and update a Plan, the harness's picture of the home
// as the script goes (the doll tiles by name, whether the oldest doll was deleted), so that every name a
// line taps exists when it runs.
//
// A new kind of step (dragging a placed object, the photo) is one more Phase in LoopPhases(): a name and
// a function that appends its lines; what it must leave checkable goes into the Plan. A drag needs screen
// points: the check run before every loop run starts from the same files, so a `dump-tree` there gives each
// "Placed<id>" its rectangle for the next run's drag lines. The photo's album is the harness's own
// --gallery-dir, already searched for temporaries after every start.
#include <random>
#include <string>
#include <vector>

#include "tools/crash_harness/DataState.h"

namespace crash {

struct Plan {
    std::vector<std::string> tiles; // doll tile names in list order, the add tile left out
    std::vector<int> tileIds;       // the doll each tile shows; -1 for one saved during this run
    std::vector<int> deleted;       // the saved dolls the run deletes, the oldest ones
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
// The loop run for a data directory in state: start, then every phase once.
std::string LoopScript(const DataState& state, Plan& plan);
// The setup run on an empty data directory: the first-run hints played through, two dolls saved.
std::string SetupScript();
// Starts the game on state and expects every saved doll's tile and every placed object, then writes the
// preferences to prefsDump.
std::string CheckScript(const DataState& state, const std::string& prefsDump);

} // namespace crash
