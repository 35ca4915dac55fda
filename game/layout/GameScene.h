#pragma once
// Builds the whole game scene into the current, fresh Scene: canvases, screens, popups and the wiring of
// every reference and button. The app calls it once per run (again after a scripted restart), after the
// data directory, preferences, simulated services, screen and audio are set up, and after the session has
// hooked the render pass and the UI system into the scene's frame loop.
void BuildGameScene();
