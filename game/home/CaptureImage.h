#pragma once
// CaptureImage: the home photo (a scene singleton). OnclickCapture hides the back button and slides the
// side panels away, so that the photo shows only the scene, then runs the photo routine (game time):
//   1. wait PANELS_OUT_TIME (the panels finish sliding out)
//   2. count the photo in "times_pic" (the first MAX_PIC_EVENT + 1 send "Pic_take_" + the count before
//      it), play the camera sound, start SaveImageToGallary::TakeScreenshotAndSave; wait TOAST_DELAY
//   3. slide the panels back, show the back button and tell the player how the save went (the "saved"
//      toast only for a photo the gallery stored); wait AD_DELAY
//   4. request an interstitial and start the magic button's attention animation
// The layout sets _btnBack. Main thread only.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace Vestiary {

class CaptureImage : public engine::Singleton<CaptureImage> {
public:
    static constexpr float PANELS_OUT_TIME = 1.5f;
    static constexpr float TOAST_DELAY = 0.2f;
    static constexpr float AD_DELAY = 0.5f;
    static constexpr int MAX_PIC_EVENT = 10;

    engine::Ref<engine::GameObject> _btnBack; // the home's back button, hidden during a photo

    void OnclickCapture();
    bool IsTakingPhoto() const { return _photo.IsRunning(); }

private:
    engine::Routine Photo();

    engine::RoutineHandle _photo;
};

} // namespace Vestiary
