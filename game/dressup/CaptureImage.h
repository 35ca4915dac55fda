#pragma once
// CaptureImage: the start of a doll save (a scene singleton). ScreenShotImage refuses while 50 MB or less
// are free; otherwise the capture routine photographs the doll with the capture camera into a picture of
// the screen's size, writes it as the doll's preview PNG and hands over to Gameplay::OnclickDownload,
// which stores the record and leaves the screen. A save that fails at any step leaves the files, ids and
// counters as they were (an edited doll gets its old picture back) and the player on the screen.
// The capture routine, one step per frame boundary (game time):
//   1. hide the save button; wait `time` seconds
//   2. zoom the capture camera out by CAPTURE_ZOOM and switch it on; wait for the end of the frame
//   3. render it once into an off-screen target of the screen's size and read the pixels; end of frame
//   4. write the PNG, switch the camera off and clear its target; end of frame
//   5. OnclickDownload, then zoom the camera back
// The layout sets the capture camera before the first save. Main thread only.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Camera;
}

namespace Vestiary {

class CaptureImage : public engine::Singleton<CaptureImage> {
public:
    // A save needs more than this many megabytes free.
    static constexpr int MIN_FREE_MEGABYTES = 50;
    static constexpr float CAPTURE_DELAY = 0.25f;
    // The capture camera shows this much more height (in world units, each side) than the main camera,
    // so the whole doll fits the picture.
    static constexpr float CAPTURE_ZOOM = 0.65f;

    engine::Ref<engine::Camera> _camera; // draws the doll alone; off between captures

    // Does nothing while a capture runs: a second one would save the doll twice.
    void ScreenShotImage();

private:
    engine::Routine Capture(float time);

    engine::RoutineHandle _capture;
};

} // namespace Vestiary
