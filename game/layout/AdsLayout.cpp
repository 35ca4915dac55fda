#include "game/layout/AdsLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/coordinator/UIManager.h"
#include "game/layout/CoordinatorHooks.h"
#include "game/sdk/AdNetworkBanner.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/sdk/Banner.h"
#include "game/sdk/ConsentManager.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/Rewarded.h"
#include "game/widgets/Transition.h"
#include "platform/services/AdCanvas.h"
#include "platform/services/AdNetwork.h"

namespace AdsLayout {
namespace {

// The ad SDKs draw their banners on canvases of their own, scaled by the screen's width and height
// equally (platform AdCanvas).
constexpr float AD_CANVAS_MATCH = 0.5f;

// How tall a banner strip is in the units of the game's canvas.
float BannerHeightInGameUnits(const UIManager& ui) {
    const auto* scaler = ui.GetGameObject().GetComponent<engine::CanvasScaler>();
    const float width = static_cast<float>(engine::RenderDevice::ScreenWidth());
    const float height = static_cast<float>(engine::RenderDevice::ScreenHeight());
    if (!scaler || width <= 0 || height <= 0) return platform::AdCanvas::BANNER_HEIGHT;
    const engine::Vector2 reference = scaler->ReferenceResolution();
    const float adScale = std::exp2(
        engine::Lerp(std::log2(width / reference.x), std::log2(height / reference.y), AD_CANVAS_MATCH));
    return platform::AdCanvas::BANNER_HEIGHT * adScale / scaler->ScaleFactor();
}

// One banner or the other lies along the bottom edge for most of a run: the two screens end above it,
// so it hides none of their controls. Its expanded collapsible form covers more until the player
// collapses it, as that format does.
void KeepBannerSpace(UIManager& ui) {
    const float space = BannerHeightInGameUnits(ui);
    for (const engine::Ref<engine::GameObject>& screen : {ui._canvasInGameplay, ui._canvasInHome}) {
        engine::GameObject* object = screen.Get();
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->SetOffsetMin({rect->OffsetMin().x, space});
    }
}

void BuildMediation() {
    engine::GameObject* mediation = engine::GameObject::Create("MediationManager");
    // The formats come first: the facade finds them as it wakes, rather than making its own.
    auto* interstitials = mediation->AddComponent<KelvaneSDK::Interstitials>();
    auto* rewarded = mediation->AddComponent<KelvaneSDK::Rewarded>();
    CoordinatorHooks::HookAds(*interstitials, *rewarded);
    mediation->AddComponent<KelvaneSDK::Banner>();
    auto* facade = mediation->AddComponent<KelvaneSDK::MediationManager>();
    facade->APP_KEY = APP_KEY;
    facade->_bannerPosition = platform::AdBannerPosition::Bottom;
}

void BuildAdNetwork(UIManager& ui) {
    auto* banner = engine::GameObject::Create("AdNetworkBanner")->AddComponent<AdNetworkBanner>();
    banner->ANDROID_AD_UNIT_ID = BANNER_ANDROID_UNIT_ID;
    banner->IOS_AD_UNIT_ID = BANNER_IOS_UNIT_ID;
    banner->IsDebug = false;
    banner->_bannerPosition = BANNER_POSITION::BOTTOM;

    auto* appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    appOpen->AndroidUnitID = APP_OPEN_ANDROID_UNIT_ID;
    appOpen->IOSUnitID = APP_OPEN_IOS_UNIT_ID;
    appOpen->_adNetworkBanner = banner->AsRef<AdNetworkBanner>();
    CoordinatorHooks::HookAppOpenAds(*appOpen);

    // A late app-open ad answers once the game's loading screen is through.
    if (platform::AdNetwork* network = platform::AdNetwork::Instance())
        network->SetLoadingScreenDoneQuery([] {
            const AppOpenAdManager* manager = AppOpenAdManager::Instance();
            return manager && manager->IsLoadingScreenDone;
        });
    if (Transition* curtain = ui._transition.Get())
        curtain->SetBannerStep([] {
            if (AppOpenAdManager* manager = AppOpenAdManager::Instance())
                manager->ShowBannerAfterTransition();
        });
}

} // namespace

void Build(UIManager& ui) {
    BuildMediation();
    engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>()->_isDebug = false;
    BuildAdNetwork(ui);
    KeepBannerSpace(ui);
}

} // namespace AdsLayout
