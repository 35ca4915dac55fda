#pragma once
// CaptureImage (a scene singleton) takes the game's two pictures.
//
// The doll's preview, at the end of a dress-up visit: ScreenShotImage refuses while 50 MB or less are
// free; otherwise the capture routine photographs the doll with the capture camera into a picture of the
// screen's size, writes it as the doll's preview PNG and hands over to Gameplay::OnclickDownload, which
// stores the record and leaves the screen. A save that fails at any step leaves the files, ids and
// counters as they were (an edited doll gets its old picture back) and the player on the screen.
// The capture routine, one step per frame boundary (game time):
//   1. hide the save button; wait `time` seconds
//   2. zoom the capture camera out by CAPTURE_ZOOM and switch it on; wait for the end of the frame
//   3. render it once into an off-screen target of the screen's size and read the pixels; end of frame
//   4. write the PNG, switch the camera off and clear its target; end of frame
//   5. OnclickDownload, then zoom the camera back
//
// The home photo: OnclickCapture hides the back button and slides the side panels away, so that the
// photo shows only the scene, then runs the photo routine (game time):
//   1. wait PANELS_OUT_TIME (the panels finish sliding out)
//   2. count the photo in "times_pic" (the first MAX_PIC_EVENT + 1 send "Pic_take_" + the count before
//      it), play the camera sound, start SaveImageToGallary::TakeScreenshotAndSave; wait TOAST_DELAY
//   3. slide the panels back, show the back button and tell the player how the save went (the "saved"
//      toast only for a photo the gallery stored); wait AD_DELAY
//   4. request an interstitial and start the magic button's attention animation
//
// The layout sets the capture camera and _btnBack. Main thread only.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Vestiary {

class CaptureImage : public engine::Singleton<CaptureImage> {
public:
    // A save needs more than this many megabytes free.
    static constexpr int MIN_FREE_MEGABYTES = 50;
    static constexpr float CAPTURE_DELAY = 0.25f;
    // The capture camera shows this much more height (in world units, each side) than the main camera,
    // so the whole doll fits the picture.
    static constexpr float CAPTURE_ZOOM = 0.65f;
    static constexpr float PANELS_OUT_TIME = 1.5f;
    static constexpr float TOAST_DELAY = 0.2f;
    static constexpr float AD_DELAY = 0.5f;
    static constexpr int MAX_PIC_EVENT = 10;

    engine::Ref<engine::Camera> _camera;      // draws the doll alone; off between captures
    engine::Ref<engine::GameObject> _btnBack; // the home's back button, hidden during a photo

    // Does nothing while a capture runs: a second one would save the doll twice.
    void ScreenShotImage();
    void OnclickCapture();
    bool IsTakingPhoto() const { return _photo.IsRunning(); }

private:
    engine::Routine Capture(float time);
    engine::Routine Photo();

    engine::RoutineHandle _capture;
    engine::RoutineHandle _photo;
};

} // namespace Vestiary
