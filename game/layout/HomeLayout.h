#pragma once
// The home screen under its canvas: the row of home tabs along the bottom (HomeTab0.., the saved dolls
// first), the saved-doll list (DollTile0 the add tile, DollTile1..) and the picture list (Picture0..) on
// the right, the left column of function buttons (_btnCapture, _btnMagic, ToggleMusic,
// OnclickShowDailyReward, OnClickButtonRewardOnline, OnClickButtonShop, OnClickButtonDelete), the button
// that slides the panels away (_btnBack), the tutorial step 3 mask and hint, and the photo: CaptureImage
// behind _btnCapture and SaveImageToGallary with its white flash (panelWhite). In the world: the
// background behind the placed objects (shown with the home screen) and the two templates of placed
// objects (Placed<id>). Wires Home with all of it, the home catalogs in tab order and the coordinator's
// hooks, and gives the audio manager the sound button's icon.
class AudioManager;
class Home;
namespace engine {
class GameObject;
}

namespace HomeLayout {

// audio may be null (no sound button icon then).
Home* Build(engine::GameObject& canvasInHome, engine::GameObject& placedRoot, AudioManager* audio);

} // namespace HomeLayout
