#pragma once
// The screen-level interface of the game scene: the UIManager canvas with the two screen canvases, the
// delete bar, the curtain, the interstitial cover, the version label and the toast and tap-effect
// templates.
class UIManager;
namespace engine {
class GameObject;
}

namespace UIShell {

// doll: the dress-up screen's doll, hidden until a visit. The home screen shows first.
UIManager* Build(engine::GameObject* doll);

} // namespace UIShell
