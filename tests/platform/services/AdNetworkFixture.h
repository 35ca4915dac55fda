#pragma once
// A scene holding the simulated app-open and banner ad network, initialised, with helpers that load ads and
// write every event of an ad down by name as it is delivered ("opened", "paid", "loaded", ...).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdNetwork.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "tests/platform/services/AdSceneTest.h"

class AdNetworkFixture : public AdSceneTest {
protected:
    void SetUp() override {
        AdSceneTest::SetUp();
        sdk = platform::AdNetwork::Instance();
        sdk->Initialize(nullptr);
        Frames(1);
    }

    // What a load answered, once it has.
    struct LoadAnswer {
        bool answered = false;
        std::shared_ptr<platform::AppOpenAd> ad;
        std::optional<platform::AdError> error;
    };
    // Starts a load whose answer lands in the returned record.
    std::shared_ptr<LoadAnswer> LoadAppOpen(const std::string& unitId = "app-open-unit") {
        auto answer = std::make_shared<LoadAnswer>();
        platform::AppOpenAd::Load(unitId, {}, [this, answer](auto ad, auto error) {
            answer->answered = true;
            answer->ad = std::move(ad);
            answer->error = std::move(error);
            if (answer->ad) Record(*answer->ad);
        });
        return answer;
    }
    // A loaded app-open ad; fails the test when the load does not answer with one in a frame.
    std::shared_ptr<platform::AppOpenAd> LoadedAppOpen() {
        auto answer = LoadAppOpen();
        Frames(1);
        EXPECT_TRUE(answer->ad) << (answer->error ? answer->error->description : "no answer");
        Take();
        return answer->ad;
    }

    void Record(platform::AppOpenAd& ad) {
        ad.onAdPaid.AddListener([this](const platform::PaidValue& value) {
            paid.push_back(value);
            events.push_back("paid");
        });
        ad.onAdImpression.AddListener(Note("impression"));
        ad.onAdClicked.AddListener(Note("clicked"));
        ad.onAdOpened.AddListener(Note("opened"));
        ad.onAdClosed.AddListener(Note("closed"));
        ad.onAdShowFailed.AddListener([this](const platform::AdError&) { Note("failed")(); });
    }
    std::shared_ptr<platform::BannerView> NewBanner(platform::AdBannerPosition position) {
        auto view = platform::BannerView::Create(
            "banner-unit", platform::AdSize::AnchoredAdaptive(platform::AdSize::FULL_WIDTH), position);
        view->onAdLoaded.AddListener(Note("loaded"));
        view->onAdLoadFailed.AddListener([this](const platform::AdError&) { Note("loadFailed")(); });
        view->onAdPaid.AddListener([this](const platform::PaidValue& value) {
            paid.push_back(value);
            events.push_back("paid");
        });
        view->onAdImpression.AddListener(Note("impression"));
        view->onAdClicked.AddListener(Note("clicked"));
        view->onAdOpened.AddListener(Note("opened"));
        view->onAdClosed.AddListener(Note("closed"));
        return view;
    }

    // The events delivered since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    platform::AdNetwork* sdk = nullptr;
    std::vector<std::string> events;
    std::vector<platform::PaidValue> paid;

private:
    std::function<void()> Note(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name); };
    }
};
