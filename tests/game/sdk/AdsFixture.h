#pragma once
// The ad facade's tests: a launch with the mediation object made as the scene makes it, game seconds
// stepped at 60 frames a second, and counts of what the services recorded.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/sdk/Banner.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/Rewarded.h"
#include "platform/device/SimSettings.h"
#include "tests/game/sdk/SdkFixture.h"

namespace sdktest {

class AdsTest : public SdkTest {
protected:
    KelvaneSDK::MediationManager* LaunchAds(const char* consent = "not-required") {
        platform::SimSettings::Set("consent", consent);
        // The app-open ad of the second network, shown on a later launch, would take the returns these
        // tests make; its own tests bring it back.
        platform::SimSettings::Set("ads.appopen", "nofill");
        Launch();
        engine::GameObject* object = engine::GameObject::Create("MediationManager");
        inter = object->AddComponent<KelvaneSDK::Interstitials>();
        reward = object->AddComponent<KelvaneSDK::Rewarded>();
        reward->SetToast([this](const std::string& message) { toasts.push_back(message); });
        banner = object->AddComponent<KelvaneSDK::Banner>();
        manager = object->AddComponent<KelvaneSDK::MediationManager>();
        manager->APP_KEY = "test-app-key";
        return manager;
    }
    // Consent settled, formats initialised, first interstitial loaded.
    KelvaneSDK::MediationManager* LaunchReady() {
        LaunchAds();
        RunFrames(10);
        return manager;
    }
    void Seconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    int CountLines(const std::string& file, const std::string& part) const {
        const auto lines = Lines(file);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    int CountDebug(const std::string& part) const {
        return static_cast<int>(
            std::count_if(debugLines.begin(), debugLines.end(),
                          [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    bool AdOnScreen() const { return engine::Scene::Current().Find("AdPlaceholder") != nullptr; }
    // Focus away for `frames` running frames, then back.
    void LeaveAndReturn(int frames = 2) {
        scene->SendApplicationFocus(false);
        RunFrames(frames);
        scene->SendApplicationFocus(true);
    }

    KelvaneSDK::MediationManager* manager = nullptr;
    KelvaneSDK::Interstitials* inter = nullptr;
    KelvaneSDK::Rewarded* reward = nullptr;
    KelvaneSDK::Banner* banner = nullptr;
    std::vector<std::string> toasts; // what the no-video toast was asked to show
};

} // namespace sdktest
