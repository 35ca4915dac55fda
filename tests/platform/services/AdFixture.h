/*
 * Lets ad tests step frames by hand and compare a flat log of event names with what they expect.
 * SetUp makes the scene, fetches the SDK, hooks the listeners and only then initialises; a test
 * then changes SimSettings, calls an ad, steps Frames or Run and reads the log with Take. Events
 * arrive while frames run, so a Take straight after a call shows what that call delivered by
 * itself, and a Take after a frame shows the rest.
 */
#pragma once
// A scene holding an initialised simulated ad SDK, frames stepped at the fixed 1/60 s, and every SDK event
// written down by name as it is delivered ("inter.ready", "rewarded.closed", "impression:banner", ...).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdRewarded.h"

class AdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::ProcessState::ResetProcess();
        platform::Device::SetHeadless(true);
        scene = std::make_unique<engine::Scene>();
        sdk = platform::AdMediation::Instance();
        // Listeners go on before Init so that the events of initialisation pass through the log
        // too. Each call adds another full set, so call it once per SDK instance; a second call on
        // the same one would log every name twice.
        Record();
        sdk->SetConsent(true);
        sdk->Init("test-app-key");
        sdk->SetNetworkStateTracking(true);
        // One frame delivers what Init raised; clearing the log afterwards lets each test start
        // from an empty one.
        Frames(1);
        events.clear();
    }
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetProcess();
        engine::Debug::SetStderrEnabled(true);
    }

    void Record() {
        // Whatever an event carries, only its name is written down.
        auto note = [this](std::string name) {
            // The name is captured by value because the parameter is gone by the time an event is
            // raised.
            return [this, name](const auto&...) { events.push_back(name); };
        };
        sdk->onInitCompleted.AddListener(note("init"));
        sdk->onImpressionDataReady.AddListener([this](const platform::AdImpression& impression) {
            lastImpression = impression;
            events.push_back("impression:" + impression.adUnit);
        });
        platform::AdInterstitial& inter = sdk->Interstitial();
        inter.onAdReady.AddListener(note("inter.ready"));
        inter.onAdLoadFailed.AddListener(note("inter.loadFailed"));
        inter.onAdOpened.AddListener(note("inter.opened"));
        inter.onAdClicked.AddListener(note("inter.clicked"));
        inter.onAdShowSucceeded.AddListener(note("inter.showSucceeded"));
        inter.onAdShowFailed.AddListener(note("inter.showFailed"));
        inter.onAdClosed.AddListener(note("inter.closed"));
        platform::AdRewarded& rewarded = sdk->Rewarded();
        rewarded.onAdOpened.AddListener(note("rewarded.opened"));
        rewarded.onAdClosed.AddListener(note("rewarded.closed"));
        rewarded.onAdAvailable.AddListener(note("rewarded.available"));
        rewarded.onAdUnavailable.AddListener(note("rewarded.unavailable"));
        rewarded.onAdShowFailed.AddListener(note("rewarded.showFailed"));
        rewarded.onAdRewarded.AddListener(note("rewarded.rewarded"));
        rewarded.onAdClicked.AddListener(note("rewarded.clicked"));
        platform::AdBanner& banner = sdk->Banner();
        banner.onAdLoaded.AddListener(note("banner.loaded"));
        banner.onAdLoadFailed.AddListener(note("banner.loadFailed"));
        banner.onAdClicked.AddListener(note("banner.clicked"));
        banner.onAdLeftApplication.AddListener(note("banner.leftApplication"));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
    // Rounds to the nearest whole frame, so a product just under an integer does not lose one: 1.1
    // s is 66 frames, 0.1 s is 6.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // The events delivered since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Taps the middle of the first active object of that name; fails the test when there is none.
    static void TapName(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_NE(nullptr, go) << name;
        auto rect = go->GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(rect.has_value()) << name;
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        // Press and release land on the same point with no frame between them. What the SDK raises
        // in answer still needs a frame to reach the log.
        engine::EventSystem::ProcessEvents(
            {engine::InputEvent::PointerDown(centre), engine::InputEvent::PointerUp(centre)});
    }
    static bool Visible(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

    std::unique_ptr<engine::Scene> scene;
    // Not owned here. A test that replaces the scene must fetch it again and call Record on the
    // new instance.
    platform::AdMediation* sdk = nullptr;
    std::vector<std::string> events;
    platform::AdImpression lastImpression;
};
