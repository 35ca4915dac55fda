#pragma once
// The app-open and banner ad network's tests: launches with the shipped remote defaults and the ad objects
// made as the scene makes them, the loading screen stood in for by a flag that the test completes.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/sdk/AdNetworkBanner.h"
#include "game/sdk/AppOpenAdManager.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AppOpenAd.h"
#include "platform/services/BannerView.h"
#include "tests/game/sdk/AdsFixture.h"

namespace sdktest {

class AppOpenTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
    }

    // A launch on the same data directory: the facade, the consent flow, then the network's two managers.
    AppOpenAdManager* LaunchAppOpen(const char* consent = "not-required") {
        LaunchAds(consent);
        platform::SimSettings::Set("ads.appopen", appOpenFill);
        loadingDone = false;
        forcedDone = 0;
        versionShown.clear();
        banner = engine::GameObject::Create("AdNetworkBanner")->AddComponent<AdNetworkBanner>();
        banner->ANDROID_AD_UNIT_ID = "banner-unit";
        appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        appOpen->IOSUnitID = "app-open-unit";
        appOpen->AndroidUnitID = "app-open-unit";
        appOpen->_adNetworkBanner = banner->AsRef<AdNetworkBanner>();
        appOpen->SetLoadingScreen([this] { return loadingDone; },
                                  [this] {
                                      ++forcedDone;
                                      FinishLoading();
                                  });
        appOpen->SetVersionText([this](bool isShow) { versionShown.push_back(isShow); });
        platform::AdNetwork::Instance()->SetLoadingScreenDoneQuery(
            [this] { return appOpen->IsLoadingScreenDone; });
        return appOpen;
    }
    // What the loading screen does when its bar completes.
    void FinishLoading() {
        loadingDone = true;
        appOpen->IsLoadingScreenDone = true;
        appOpen->CheckShowCollapBanner();
    }

    bool AppOpenOnScreen() const { return appOpen->LoadedAd() && appOpen->LoadedAd()->IsShowing(); }
    bool NetworkBannerLoaded() const { return banner->BannerView() && banner->BannerView()->IsLoaded(); }
    static bool MediationBannerVisible() {
        platform::AdMediation* sdk = platform::AdMediation::Instance();
        return sdk && sdk->Banner().IsVisible();
    }
    // The extras of the network banner's last request.
    std::map<std::string, std::string> LastExtras() const {
        const auto& view = banner->BannerView();
        return view && view->LastRequest() ? view->LastRequest()->extras
                                           : std::map<std::string, std::string>{};
    }

    const char* appOpenFill = "fill";
    AppOpenAdManager* appOpen = nullptr;
    AdNetworkBanner* banner = nullptr;
    bool loadingDone = false;
    int forcedDone = 0;
    std::vector<bool> versionShown;
};

} // namespace sdktest
