#pragma once
// Process-wide state in one place. The engine and platform keep some state in file-scope statics (the
// input queue, pointer presses, overlays, the picture cache, frame time, singleton caches, the preferences
// store, the data directory...). Each such module registers the one function that resets it, from a
// namespace-scope initialiser in its own .cpp file (or, for a template, at first use):
//
//     const bool g_resetRegistered = engine::ProcessState::Register(engine::ResetStage::Physics, &Reset);
//
// and nothing else resets it by hand. A new static gets a stage below (or joins one) and registers.
//
//   ResetRun()      forgets what one run of the game leaves behind (the run stages). Every new Scene calls
//                   it before anything is created in it, so a restarted game, each test's scene and each
//                   benchmark's scene start as a fresh run.
//   ResetProcess()  the run stages, then also what a process sets up once (the process stages): tests call
//                   it between cases so that each starts as a fresh process would. The game never does.
//
// Order: stages run in the order they are declared here; the resets of one stage run in the order they
// registered (the singleton families, at their first use). A reset must not depend on another one of its
// own stage, and must not create objects.
#include <cstdint>

namespace engine {

enum class ResetStage : std::uint8_t {
    // Run stages, from the input end of a frame to its end.
    Input,       // queued device events, the pointer position and button
    EventSystem, // the UI press and the focused input field
    Physics,     // the collider press
    Tweens,      // every tween and its completion action (they may refer to the old run's objects)
    Templates,   // templates registered by the layout
    Overlays,    // screen-space overlays of the render pass
    Pictures,    // decoded pictures (files may have been rewritten since)
    Time,        // frame time, time scale, frame count, target frame rate
    Singletons,  // singleton caches and quit flags, one reset per family
    // Process stages.
    SimSettings,   // simulated-service settings (--sim, `sim` lines)
    Preferences,   // the open preferences store: closed, which checkpoints it into its file
    DataDirectory, // back to the default data directory; after Preferences, whose file lives there
};

namespace ProcessState {
using ResetFunction = void (*)();

// Adds a reset to its stage. Answers true, so a namespace-scope bool can hold the registration.
bool Register(ResetStage stage, ResetFunction reset);
void ResetRun();
void ResetProcess();
} // namespace ProcessState

} // namespace engine
