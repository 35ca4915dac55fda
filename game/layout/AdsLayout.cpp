#include "game/layout/AdsLayout.h"

#include "engine/core/GameObject.h"
#include "game/layout/CoordinatorHooks.h"
#include "game/sdk/Banner.h"
#include "game/sdk/ConsentManager.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/Rewarded.h"

namespace AdsLayout {

void Build() {
    engine::GameObject* mediation = engine::GameObject::Create("MediationManager");
    // The formats come first: the facade finds them as it wakes, rather than making its own.
    auto* interstitials = mediation->AddComponent<KelvaneSDK::Interstitials>();
    auto* rewarded = mediation->AddComponent<KelvaneSDK::Rewarded>();
    CoordinatorHooks::HookAds(*interstitials, *rewarded);
    mediation->AddComponent<KelvaneSDK::Banner>();
    auto* facade = mediation->AddComponent<KelvaneSDK::MediationManager>();
    facade->APP_KEY = APP_KEY;
    facade->_bannerPosition = platform::AdBannerPosition::Bottom;

    engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>()->_isDebug = false;
}

} // namespace AdsLayout
