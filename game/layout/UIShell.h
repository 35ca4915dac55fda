#pragma once
// The screen-level interface of the game scene: the UIManager canvas with the two screen canvases, the
// delete bar, the curtain, the interstitial cover, the version label and the toast and tap-effect
// templates.
class UIManager;
namespace engine {
class GameObject;
}

namespace UIShell {

// Queues the interface pictures on the picture workers, the loading screen's first: called before the
// rest of the scene is built, so that what the first frame shows is ready by the time it is drawn while
// the pictures asked for later (the home sets, the wardrobe, the doll) queue behind them.
void PreloadPictures();

// doll: the dress-up screen's doll, hidden until a visit. The home screen shows first.
UIManager* Build(engine::GameObject* doll);

} // namespace UIShell
