#pragma once
// ConsentManager: settles the player's advertising consent once per launch before any ad is requested.
// It asks the consent SDK for the consent status, shows its form when one is required (the game is
// paused meanwhile: time scale 0 and every tween held) and then runs the ad start-up it was given,
// at most once. An error of the SDK does not keep ads off; a refusal does, for the rest of the launch.
// With _isDebug the request makes this device a test device located in the European Economic Area.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "platform/services/ConsentTypes.h"

class ConsentManager : public engine::Singleton<ConsentManager> {
public:
    struct Utility {
        // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
        static std::string Md5Sum(std::string_view text);
    };

    bool _isDebug = false; // authored with the scene

    // callback: the ad start-up, run once ads may be requested. The other two are kept but not called:
    // the flow pauses and resumes the game itself. A second call is ignored.
    void InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                     std::function<void()> resumeFunc);

    // This device's hashed id, as the consent SDK knows test devices: 32 characters 0-9 and A-F.
    static std::string GetAndroidAdNetworkID();

private:
    void Init();
    void OnConsentInfoUpdated(const std::optional<platform::ConsentError>& error);
    void OnConsentFormDone(const std::optional<platform::ConsentError>& error);
    void PauseGame();
    void ResumeGame();
    void RunCallback();

    std::function<void()> _callback;
    std::function<void()> _pauseFunc;
    std::function<void()> _resumeFunc;
    bool _isStarted = false;
};
