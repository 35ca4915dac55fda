/*
 * ScreenShot starts a routine that captures the screen, hands it to the gallery and flashes white.
 * The outcome arrives in OnSaved, which moves _result from Pending to Saved or Failed.
 * ShowResultToast reads _result and, while it is Pending, leaves a debt in _toastOwed that OnSaved
 * pays. Failures before the gallery is called also end in OnSaved, so they settle an owed toast
 * too.
 */
#include "game/home/SaveImageToGallary.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UISystem.h"
#include "game/home/Home.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "platform/device/Gallery.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

} // namespace

void SaveImageToGallary::ScreenShot() {
    StartRoutine(TakeScreenshotAndSave());
}

engine::Routine SaveImageToGallary::TakeScreenshotAndSave() {
    co_await engine::EndOfFrame{};
    Save();
    // The screen has been read by now and the panel comes on only after another wait, so the flash
    // is not in its own photo.
    co_await engine::EndOfFrame{};
    SetActive(panelWhite, true);
    co_await engine::EndOfFrame{};
    SetActive(panelWhite, false);
}

void SaveImageToGallary::Save() {
    _result = Result::Pending;
    if (!engine::RenderDevice::HasCurrent()) {
        engine::Debug::LogWarning("SaveImageToGallary: no screen to read");
        OnSaved(false, "");
        return;
    }
    engine::RenderDevice& device = engine::RenderDevice::Current();
    const int width = device.Width();
    const int height = device.Height();
    // The screen's pixels live only for this call: the bridge has written them by the time it returns.
    // Like any screen capture of the game, the photo holds no advertisement drawn over it.
    const std::vector<std::uint8_t> pixels = engine::UISystem::ReadGameScreen(device);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // A 1080 by 1920 screen has a stride of 4320 and needs 8294400 bytes. Width has a test of its
    // own because at width 0 an empty buffer would match the expected size of 0.
    if (width <= 0 || pixels.size() != stride * static_cast<std::size_t>(height)) {
        engine::Debug::LogWarning("SaveImageToGallary: the screen could not be read");
        OnSaved(false, "");
        return;
    }
    const platform::Gallery::Permission permission = platform::Gallery::SaveImageToGallery(
        *this, {.width = width, .height = height, .stride = stride, .rgba = pixels.data()}, ALBUM, FILE_NAME,
        [self = AsRef<SaveImageToGallary>()](bool success, const std::string& path) {
            if (SaveImageToGallary* saver = self.Get()) saver->OnSaved(success, path);
        });
    // The permission is only logged; it does not touch _result, which waits for the callback.
    engine::Debug::Log("Permission result: " + std::string(platform::Gallery::PermissionName(permission)));
}

void SaveImageToGallary::OnSaved(bool success, const std::string& path) {
    engine::Debug::Log("Media save result: " + std::string(success ? "true" : "false") + " " + path);
    _result = success ? Result::Saved : Result::Failed;
    if (_toastOwed) {
        // Cleared as it is paid, or the next photo's answer would raise a toast that was not asked
        // for.
        _toastOwed = false;
        ToastResult();
    }
}

void SaveImageToGallary::ShowResultToast() {
    if (_result == Result::Pending)
        _toastOwed = true;
    else
        ToastResult();
}

void SaveImageToGallary::ToastResult() const {
    // Before the first save there is no outcome to tell.
    if (_result == Result::None) return;
    const Localization* texts = Localization::Instance();
    Home* home = Home::Instance();
    if (texts && home)
        home->ShowToast(
            texts->GetStr(_result == Result::Saved ? TextId::PHOTO_SAVED : TextId::PHOTO_NOT_SAVED));
}
