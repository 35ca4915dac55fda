#pragma once
// A scene holding an initialised simulated ad mediation SDK, and every SDK event
// written down by name as it is delivered ("inter.ready", "rewarded.closed", "impression:banner", ...).
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdBanner.h"
#include "platform/services/AdInterstitial.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdRewarded.h"
#include "tests/platform/services/AdSceneTest.h"

class AdFixture : public AdSceneTest {
protected:
    void SetUp() override {
        AdSceneTest::SetUp();
        sdk = platform::AdMediation::Instance();
        Record();
        sdk->SetConsent(true);
        sdk->Init("test-app-key");
        sdk->SetNetworkStateTracking(true);
        Frames(1);
        events.clear();
    }
    void Record() {
        // Whatever an event carries, only its name is written down.
        auto note = [this](std::string name) {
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

    // The events delivered since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    platform::AdMediation* sdk = nullptr;
    std::vector<std::string> events;
    platform::AdImpression lastImpression;
};
