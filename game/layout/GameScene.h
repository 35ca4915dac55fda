#pragma once
// Builds the whole game scene into the current (fresh) Scene: canvases, screens, popups and the wiring
// of every reference and button. The app calls it once per run, after the services are set up.
void BuildGameScene();
