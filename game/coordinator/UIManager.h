#pragma once
// UIManager: the screen-level user interface of the one game scene. It switches between the home and
// dress-up canvases, plays the curtain between them and the cover shown before an interstitial, shows
// toasts (at most one starts in any 0.6 s of real time; the rest are dropped, not queued) and, every
// frame, spawns a tap effect where the player taps empty space (no UI element and no collider there).
// The layout sets the fields before the object wakes. Main thread only.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
class Image;
class Text;
} // namespace engine
class LoadingScreen;
namespace Vestiary {
class DashboardColor;
class ItemSO;
} // namespace Vestiary
class ManagerDailyReward;
class NoInternetPopup;
class OnlineRewardAds;
class PreviewItemAds;
class Rating;
class RewardAds;
class ShopAPI;
class Transition;
class WarningDelete;
class Warning;

class UIManager : public engine::Singleton<UIManager> {
public:
    engine::Ref<engine::GameObject> _canvasInHome;
    engine::Ref<engine::GameObject> _canvasInGameplay;
    engine::Ref<engine::GameObject> _parent; // world-space root of the home scene's placed objects
    engine::Ref<engine::GameObject> _model;  // the doll of the dress-up screen
    engine::Ref<engine::GameObject> _panelDelete;
    engine::Ref<engine::Camera> cam;
    engine::Template _toast;
    engine::Ref<Transition> _transition;
    engine::Template _EffBlink;                // removes itself when it has played
    engine::Ref<engine::Image> _transitionAds; // full-screen cover before an interstitial
    engine::Ref<engine::Image> _logo;          // drawn on the cover
    engine::Ref<engine::Text> _versionText;    // may be unset
    engine::Ref<engine::GameObject> _loading;  // the tap-to-play screen
    engine::Ref<LoadingScreen> _loadingScreen;
    engine::Ref<engine::GameObject> _tutorial; // the first-run overlay
    engine::Template EffectInGameplay;         // played over the doll on entering the dress-up screen
    // Popups, made from their templates ("Popup/<name>") when the manager wakes, kept inactive under it.
    engine::Ref<Vestiary::DashboardColor> _dashBoardColor;
    engine::Ref<OnlineRewardAds> _onlineRewardAds;
    engine::Ref<ShopAPI> _shopAPI;
    engine::Ref<Warning> _warning;
    engine::Ref<WarningDelete> _warningDelete;
    engine::Ref<Rating> _rating;
    engine::Ref<RewardAds> _rewardAds; // filled once, when it is made
    engine::Ref<PreviewItemAds> _previewItemAds;
    engine::Ref<ManagerDailyReward> _dailyReward;
    engine::Ref<NoInternetPopup> _noInternet;

    // The saved-picture loader and the doll capture read these.
    float scaler = 1; // screen height in pixels / 1280
    int width = 0;
    int height = 0;

    // The home screen's steps of the return from the dress-up screen, handed down by the layout; unset,
    // they are skipped.
    struct HomeHooks {
        std::function<void()> resetDataInFile;
        std::function<void()> updateDollWhenEdit;
    };
    void SetHomeHooks(HomeHooks hooks) { _homeHooks = std::move(hooks); }

    void ChangeToScene(bool isHome);
    // Shows the dress-up screen and starts a visit there.
    void ChangeToGamePlay();
    // The way back from the dress-up screen, under the curtain: the entry effect stops, the rating is
    // offered when due, the online reward's countdown is stored ("time_online_reward", whole seconds),
    // the home lists are refreshed, the camera goes back to the home's place and the home is shown, the
    // edited doll's tile is refreshed and the doll is put away.
    void ChangeSceneToHome();
    // Offers the rating when "Times_play" exists and, plus 1, equals the remote "rating_location", and
    // the remote "rating_popup" is on.
    void CheckRating();
    // isRight: close the curtain, run callback (may be empty) once it covers the screen, open it at once.
    // Otherwise only open it.
    void DisplayTransition(bool isRight, std::function<void()> callback);

    // Fades the cover in on top of everything (game time: 0.5 s before a resume interstitial, else the
    // remote "inter_delay_time" in tenths of a second), then runs callback (may be empty); the cover
    // stays until ResetTransitionAds.
    void ShowTransitionToAds(bool isResume, std::function<void()> callback);
    void ResetTransitionAds();

    // Popups are opened by activating them and playing their opening.
    // The custom hair colour dialog, bound to the hair of the selected tab and the last custom colour.
    void OnEnableDashboardColorGPR();
    void OnClickButtonRewardOnline();
    // The gift of the dress-up screen: puts the gift back, shows the gift button, opens the online reward.
    void OnEnableRewardAds();
    void OnclickShowDailyReward();
    // The home screen's clear-all button: asks before the home is cleared.
    void OnClickButtonDelete();
    // The home's shop button: opens the shop on its premium tab.
    void OnClickButtonShop();
    // The dress-up screen's back button: asks before the doll is left unsaved.
    void ShowPopupWarningBackToHome();
    void ShowRating();
    // The home's magic button: the reward popup.
    void OnClickButtonRewardAds();
    // An item locked behind a rewarded video, shown before the video: onClaim (may be empty) runs once the
    // popup's claim has closed it.
    void ShowPreviewItemAds(const Vestiary::ItemSO& item, std::function<void()> onClaim);
    void ShowNoInternetPopup();

    // Shows the first-run overlay while the "Tutorial" preference is 0.
    void DisplayTutorial();

    // The loading screen, for the app-open advertisement and for callers that load for real.
    bool CheckLoading() const;
    void ForceDoneLoad();
    void ShowLoading(std::function<void()> callBack);
    void ShowManualLoading(bool isEnable);
    void UpdateResourceProgress(float progress);
    void SetActiveLoading();

    void ShowToast(const std::string& message);
    void DisplayDelete(bool isEnable);
    void ShowVersionText(bool isShow);
    void SizeScreen();
    bool IsOverUI() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void LoadPopups();
    void SpawnTapEffect();
    void StopEffectInGameplay();
    engine::Routine CheckToast();

    bool _allowToast = true;
    HomeHooks _homeHooks;
    engine::Ref<engine::GameObject> _effectPlaying; // the copy of EffectInGameplay now playing
};
