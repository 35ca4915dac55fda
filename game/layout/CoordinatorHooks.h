#pragma once
// The calls the widgets, the ad managers and the dress-up screen make up to the screen coordinator, handed
// to each as the layout creates it. Every hook looks the coordinator up when it runs, so one that outlives
// the coordinator does nothing.
class AppOpenAdManager;
class NoInternet;
namespace KelvaneSDK {
class Interstitials;
class Rewarded;
} // namespace KelvaneSDK
namespace Vestiary {
class Gameplay;
}

namespace CoordinatorHooks {

void HookNoInternet(NoInternet& watcher);
void HookAds(KelvaneSDK::Interstitials& interstitials, KelvaneSDK::Rewarded& rewarded);
void HookGameplay(Vestiary::Gameplay& gameplay);
// The loading screen it watches and completes, and the version label it shows or hides.
void HookAppOpenAds(AppOpenAdManager& manager);

} // namespace CoordinatorHooks
