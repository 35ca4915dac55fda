/*
 * Runs the consent flow as a chain of asynchronous steps: InitConsent stores the callback and
 * sends the request, OnConsentInfoUpdated pauses the game and asks for the form, and
 * OnConsentFormDone resumes it and decides whether the callback runs. An error reported at either
 * step still goes on to the callback; a settled answer that forbids ad requests does not.
 * _isStarted is never cleared, so one instance starts the chain at most once.
 */
#include "game/sdk/ConsentManager.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/device/InstallId.h"
#include "platform/services/ConsentInformation.h"

namespace {

void Log(const std::string& line) {
    engine::Debug::Log(line);
}

} // namespace

void ConsentManager::InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                                 std::function<void()> resumeFunc) {
    if (_isStarted) {
        engine::Debug::LogWarning("ConsentManager: consent is asked once per launch; this call is ignored");
        return;
    }
    _isStarted = true;
    // Stored before Init, since the answer to its request ends in RunCallback, which needs it.
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Log("Da vao init");
    Init();
}

std::string ConsentManager::GetAndroidAdNetworkID() {
    // The desktop has no secure-settings id; the installation's own id stands in for it.
    std::string hashed = Utility::Md5Sum(platform::Device::InstallId());
    // Md5Sum gives lower-case digits, so a to f are raised here and 0 to 9 stay as they are: "9f"
    // becomes "9F".
    for (char& c : hashed)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hashed;
}

void ConsentManager::Init() {
    platform::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    if (_isDebug) {
        platform::ConsentDebugSettings debug;
        debug.DebugGeography = platform::ConsentDebugGeography::EEA;
        debug.TestDeviceHashedIds.push_back(GetAndroidAdNetworkID());
        Log("Consent request with debug settings: test device " + debug.TestDeviceHashedIds.front() +
            ", geography EEA");
        request.DebugSettings = std::move(debug);
    } else {
        Log("Consent request");
    }
    platform::ConsentInformation* sdk = platform::ConsentInformation::Instance();
    if (!sdk) return;
    const engine::Ref<ConsentManager> self = AsRef<ConsentManager>();
    // The answer may arrive after this manager is gone, so the lambda holds a Ref and does nothing
    // when Get() returns null.
    sdk->RequestConsentInfoUpdate(request, [self](const std::optional<platform::ConsentError>& error) {
        if (ConsentManager* manager = self.Get()) manager->OnConsentInfoUpdated(error);
    });
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<platform::ConsentError>& error) {
    if (error) {
        Log("Consent information update failed: " + error->Message);
        RunCallback();
        return;
    }
    // Paused before it is known whether a form is required; OnConsentFormDone lifts the pause when
    // the SDK reports back.
    PauseGame();
    platform::ConsentInformation* sdk = platform::ConsentInformation::Instance();
    if (!sdk) {
        // No form call will follow to lift the pause, so it is undone here.
        ResumeGame();
        return;
    }
    const engine::Ref<ConsentManager> self = AsRef<ConsentManager>();
    sdk->LoadAndShowConsentFormIfRequired([self](const std::optional<platform::ConsentError>& formError) {
        if (ConsentManager* manager = self.Get()) manager->OnConsentFormDone(formError);
    });
}

void ConsentManager::OnConsentFormDone(const std::optional<platform::ConsentError>& error) {
    // Comes first so that the game runs again on all three ways out below, including the one
    // without a callback.
    ResumeGame();
    if (error) {
        Log("Consent form failed: " + error->Message);
        RunCallback();
        return;
    }
    const platform::ConsentInformation* sdk = platform::ConsentInformation::Instance();
    if (sdk && sdk->CanRequestAds()) {
        Log("Consent settled: ads can be requested");
        RunCallback();
        return;
    }
    Log("Consent settled: ads stay off for this launch");
}

void ConsentManager::PauseGame() {
    engine::Time::SetTimeScale(0);
    engine::Tweens::PauseAll();
}

void ConsentManager::ResumeGame() {
    engine::Time::SetTimeScale(1);
    engine::Tweens::PlayAll();
}

void ConsentManager::RunCallback() {
    // Let go before running: the ad start-up happens once, whatever it does.
    std::function<void()> callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}
