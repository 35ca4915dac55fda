#pragma once
// The calls the widgets, the ad formats and the two screens make up to the screen coordinator, handed
// to each as the layout creates it. Every hook looks the coordinator up when it runs, so one that outlives
// the coordinator does nothing.
class AppOpenAdManager;
class Home;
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
void HookHome(Home& home);
// The loading screen it watches and completes, and the version label it shows or hides.
void HookAppOpenAds(AppOpenAdManager& manager);

} // namespace CoordinatorHooks
