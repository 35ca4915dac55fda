/*
 * Produces the doll preview and the home photo in two routines, each guarded by its own handle.
 * ScreenShotImage checks disk space, prepares Gameplay and starts Capture, which renders, writes
 * the PNG and then lets OnclickDownload decide whether the save stands. OnclickCapture starts
 * Photo, which leaves the actual screenshot to SaveImageToGallary and times the panels, toast and
 * ad around it. Both routines look up cameras and singletons again after a wait, since those may
 * be gone by the time the routine resumes.
 */
#include "game/home/CaptureImage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "game/core/Utils.h"
#include "game/dressup/Gameplay.h"
#include "game/home/Home.h"
#include "game/home/SaveImageToGallary.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {

void Toast(int textId) {
    Localization* texts = Localization::Instance();
    Gameplay* gameplay = Gameplay::Instance();
    if (texts && gameplay) gameplay->ShowToast(texts->GetStr(textId));
}

// The doll's pixels, or empty when there is nothing to draw into or read back.
std::vector<std::uint8_t> Photograph(engine::Camera& camera, int width, int height) {
    // The target is created before the camera is touched, so a failed creation leaves the camera
    // as it was. Capture clears the camera's target later, because it must also do so when the
    // pixels come back empty.
    engine::RenderTargetPtr target = engine::RenderTarget::Create(width, height);
    if (!target) return {};
    camera.SetTargetTexture(target);
    camera.Render();
    std::vector<std::uint8_t> pixels = target->ReadPixels();
    // Four bytes per pixel are expected: a 1080 x 1920 screen must give 8,294,400 bytes. Any other
    // size counts as a failed read, since EncodePng is given a row stride of width * 4.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return {};
    return pixels;
}

// What the picture's file held before this save: the old picture of an edited doll, or no file.
struct Previous {
    // Kept apart from bytes to tell "no file before" (false, empty) from "a file that could not be
    // read" (true, empty); RestorePicture deletes the new picture only in the first case.
    bool existed = false;
    std::optional<std::string> bytes;
};

void RestorePicture(const std::filesystem::path& path, const Previous& previous) {
    if (previous.bytes) {
        if (!platform::Files::WriteAtomic(path, *previous.bytes))
            engine::Debug::LogError("CaptureImage: the old picture " + path.string() +
                                    " could not be put back");
    } else if (!previous.existed) {
        // The error_code overload keeps a failed removal from throwing inside the capture routine.
        std::error_code error;
        std::filesystem::remove(path, error);
    } else {
        engine::Debug::LogError("CaptureImage: the old picture " + path.string() +
                                " was unreadable and is lost");
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Home::OnClickMove ignores its argument and toggles, so the calls must come in pairs:
// OnclickCapture slides the panels out and Photo slides them back.
void MovePanels() {
    if (Home* home = Home::Instance()) home->OnClickMove(true);
}

} // namespace

void CaptureImage::ScreenShotImage() {
    if (_capture.IsRunning()) return;
    if (platform::Device::FreeDiskMegabytes() <= MIN_FREE_MEGABYTES) {
        Toast(TextId::MEMORY_FULL);
        return;
    }
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->PrepareCaptureImage();
    _capture = StartRoutine(Capture(CAPTURE_DELAY));
}

engine::Routine CaptureImage::Capture(float time) {
    if (Gameplay* gameplay = Gameplay::Instance())
        if (engine::GameObject* button = gameplay->BtnDownload()) button->SetActive(false);
    co_await engine::WaitForSeconds{time};

    engine::Camera* camera = _camera.Get();
    if (!camera) {
        engine::Debug::LogError("CaptureImage: no capture camera");
        if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ResumeAfterFailedSave();
        co_return;
    }
    camera->SetOrthographicSize(camera->OrthographicSize() + CAPTURE_ZOOM);
    // The size is read once, before the wait, so that the render target, the pixel check and the
    // PNG all agree.
    const int width = engine::RenderDevice::ScreenWidth();
    const int height = engine::RenderDevice::ScreenHeight();
    camera->GetGameObject().SetActive(true);
    co_await engine::EndOfFrame{};

    std::vector<std::uint8_t> pixels;
    if ((camera = _camera.Get())) pixels = Photograph(*camera, width, height);
    co_await engine::EndOfFrame{};

    // A new doll's picture takes the id the save is about to give it.
    const int editing = platform::Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT);
    // An edit value of -1 means a new doll. With edit -1 and index 7 the picture is number 7; with
    // edit 3 it replaces picture 3.
    const int id = editing != -1 ? editing : platform::Prefs::GetInt(GameConst::PLAYER_DATA_INDEX);
    const std::filesystem::path path = Utils::PreviewPath(id);
    Previous previous;
    bool written = false;
    if (!pixels.empty()) {
        const std::vector<std::uint8_t> png =
            platform::EncodePng(width, height, static_cast<std::size_t>(width) * 4, pixels.data());
        // The old picture must be read before WriteAtomic replaces it, or a refused save would
        // have nothing to put back.
        previous.existed = platform::Files::Exists(path);
        if (previous.existed) previous.bytes = platform::Files::ReadAll(path);
        written = !png.empty() &&
                  platform::Files::WriteAtomic(
                      path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    if ((camera = _camera.Get())) {
        camera->GetGameObject().SetActive(false);
        camera->SetTargetTexture(nullptr);
    }
    co_await engine::EndOfFrame{};

    Gameplay* gameplay = Gameplay::Instance();
    // OnclickDownload is reached only after the PNG is on disk; a failed write skips it, and then
    // there is no new file to undo either.
    const bool saved = written && gameplay && gameplay->OnclickDownload();
    if (written && !saved) RestorePicture(path, previous);
    // Takes off the same step that was added before the shot; without it each capture would start
    // from a wider view than the last.
    if ((camera = _camera.Get())) camera->SetOrthographicSize(camera->OrthographicSize() - CAPTURE_ZOOM);
    if (!saved && gameplay) gameplay->ResumeAfterFailedSave();
}

void CaptureImage::OnclickCapture() {
    // The photo button goes with the panels, so a second photo cannot start while one runs.
    if (_photo.IsRunning()) return;
    SetActive(_btnBack, false);
    MovePanels();
    _photo = StartRoutine(Photo());
}

engine::Routine CaptureImage::Photo() {
    co_await engine::WaitForSeconds{PANELS_OUT_TIME};

    const int count = platform::Prefs::GetInt(GameConst::TIMES_PIC);
    if (count <= MAX_PIC_EVENT) KelvaneSDK::SDKManager::AddTrackingEvent("Pic_take_" + std::to_string(count));
    platform::Prefs::SetInt(GameConst::TIMES_PIC, count + 1);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundCamera();
    SaveImageToGallary* saver = SaveImageToGallary::Instance();
    if (saver) saver->ScreenShot();
    co_await engine::WaitForSeconds{TOAST_DELAY};

    MovePanels();
    SetActive(_btnBack, true);
    if ((saver = SaveImageToGallary::Instance())) saver->ShowResultToast();
    co_await engine::WaitForSeconds{AD_DELAY};

    if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
        ads->ShowInterstitials(false, nullptr);
    if (Home* home = Home::Instance()) home->ActiveScaleBtnMagic();
}

} // namespace Vestiary
