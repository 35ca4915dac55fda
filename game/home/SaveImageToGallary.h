#pragma once
// SaveImageToGallary: the home photo's trip to the device gallery (a scene singleton).
//   TakeScreenshotAndSave  a routine: at the end of the frame (the frame fully drawn) it reads the whole
//                          screen and hands it to the gallery bridge, album ALBUM, file FILE_NAME (RGB
//                          without alpha, at screen size); at the next frame's end it shows panelWhite,
//                          a flash, and hides it again at the end of the frame after.
//   ShowResultToast        tells the player how the last photo went: the "saved" toast only once the
//                          gallery has stored it, a toast of its own when it refused or failed. While the
//                          answer is still out, the toast waits for it.
// The layout sets panelWhite. Main thread only.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
}

class SaveImageToGallary : public engine::Singleton<SaveImageToGallary> {
public:
    static constexpr const char* ALBUM = "GalleryTest";
    static constexpr const char* FILE_NAME = "Image.png";

    enum class Result { None, Pending, Saved, Failed };

    engine::Ref<engine::GameObject> panelWhite; // full-screen white, shown for one frame after a photo

    // Starts TakeScreenshotAndSave.
    void ScreenShot();
    engine::Routine TakeScreenshotAndSave();
    void ShowResultToast();
    Result LastResult() const { return _result; }

private:
    void Save();
    void OnSaved(bool success, const std::string& path);
    void ToastResult() const;

    Result _result = Result::None;
    bool _toastOwed = false;
};
