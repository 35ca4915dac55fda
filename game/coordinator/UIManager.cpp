/*
 * Carries out the screen changes, popups, toasts and loading calls that buttons and game flow ask
 * for. Awake builds the popups once from templates; later calls look their target up through a Ref
 * and skip the step when it is empty, so a missing layout field or template costs one feature and
 * not the scene. Entering the dress-up screen and returning home both go through ChangeToScene,
 * and they share _effectPlaying so that one entry effect is tracked at a time. Toasts are
 * throttled by _allowToast, which ShowToast clears and the CheckToast routine sets again.
 */
#include "game/coordinator/UIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/coordinator/LoadingScreen.h"
#include "game/coordinator/Warning.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemPictures.h"
#include "game/dressup/DashboardColor.h"
#include "game/dressup/Gameplay.h"
#include "game/home/WarningDelete.h"
#include "game/persistence/GameConst.h"
#include "game/rewards/ManagerDailyReward.h"
#include "game/rewards/OnlineRewardAds.h"
#include "game/rewards/PreviewItemAds.h"
#include "game/rewards/Rating.h"
#include "game/rewards/RewardAds.h"
#include "game/rewards/ShopAPI.h"
#include "game/sdk/KV_Config.h"
#include "game/sdk/KV_Data.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/NoInternetPopup.h"
#include "game/widgets/Toast.h"
#include "game/widgets/Transition.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

namespace {
constexpr float REFERENCE_HEIGHT = engine::CanvasScaler::DEFAULT_REFERENCE.y;
constexpr float TOAST_RISE = 300;
constexpr float TOAST_TIME = 2;
constexpr float TOAST_GAP = 0.6f;
constexpr float RESUME_COVER_TIME = 0.5f;
// The curtain opens again at once after a screen change.
constexpr float CURTAIN_HOLD = 0;
// Where the camera looks while the home is shown.
constexpr engine::Vector3 CAMERA_HOME{0.6f, 0, -10};

// An empty Ref is skipped, so callers can switch optional layout objects without testing them
// first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// A popup from its template, inactive under parent; none when the template is missing or makes no T.
template <class T> engine::Ref<T> LoadPopup(std::string_view assetPath, engine::Transform& parent) {
    engine::GameObject* root = engine::TemplateLibrary::Load(assetPath).Instantiate(&parent);
    if (!root) return {};
    T* popup = root->GetComponent<T>();
    // A template of the wrong type still produced an object under parent; it is destroyed so that
    // no stray copy stays there, and the caller gets an empty Ref as for a missing template.
    if (!popup) {
        engine::Debug::LogError("UIManager: \"" + std::string(assetPath) + "\" is not the expected popup");
        engine::Destroy(root);
        return {};
    }
    root->SetActive(false);
    // The template keyword is needed because popup's type depends on T; without it the < after
    // AsRef would be read as less-than.
    return popup->template AsRef<T>();
}

// Opening a popup: activate it, then play its pop.
template <class T> T* Open(const engine::Ref<T>& ref) {
    T* popup = ref.Get();
    if (!popup) return nullptr;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    return popup;
}

// Whole seconds, towards zero (clamped to what a key holds).
int WholeSeconds(float seconds) {
    // Converting NaN or a float outside int's range is undefined behaviour, so both are handled
    // before the cast. INT_MAX itself cannot be the limit: as a float it rounds up to 2^31, which
    // no longer fits. NaN is tested apart because clamp would let it through. For example, 95.7
    // gives 95, -0.5 gives 0 and 1e12 gives 2147483520.
    constexpr float LIMIT = 2147483520.0f; // the largest float below 2^31
    return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp(seconds, -LIMIT, LIMIT));
}

// Stops at the first press, so several fingers landing in one frame still count as one tap for
// Update.
bool PointerWentDown() {
    for (const engine::InputEvent& event : engine::Input::Events())
        if (event.type == engine::InputEventType::PointerDown) return true;
    return false;
}
} // namespace

void UIManager::Awake() {
    LoadPopups();
    SizeScreen();
    // Done after LoadPopups, because the popups are added under this object there and a cover
    // raised earlier could end up beneath them.
    if (engine::Image* cover = _transitionAds.Get()) cover->GetTransform().SetAsLastSibling();
    if (engine::Text* version = _versionText.Get()) version->SetText(platform::Device::AppVersion());
}

// A popup that fails to load leaves its Ref empty, and the method that opens it then does nothing,
// except ShowPreviewItemAds, which runs its callback straight away.
void UIManager::LoadPopups() {
    _dashBoardColor = LoadPopup<Vestiary::DashboardColor>("Popup/DashboardColor", GetTransform());
    _onlineRewardAds = LoadPopup<OnlineRewardAds>("Popup/ShopOnlineReward", GetTransform());
    _shopAPI = LoadPopup<ShopAPI>("Popup/ShopAPI", GetTransform());
    _warning = LoadPopup<Warning>("Popup/Warning", GetTransform());
    _warningDelete = LoadPopup<WarningDelete>("Popup/WarningDelete", GetTransform());
    _rating = LoadPopup<Rating>("Popup/Rating", GetTransform());
    _dailyReward = LoadPopup<ManagerDailyReward>("Popup/DailyReward", GetTransform());
    _noInternet = LoadPopup<NoInternetPopup>("Popup/NoInternet", GetTransform());
    _rewardAds = LoadPopup<RewardAds>("Popup/RewardAds", GetTransform());
    // Filling adds the tiles again each time, so it happens once.
    if (RewardAds* rewards = _rewardAds.Get()) rewards->SetData();
    _previewItemAds = LoadPopup<PreviewItemAds>("Popup/PreviewItemAds", GetTransform());
}

void UIManager::OnEnableDashboardColorGPR() {
    Vestiary::DashboardColor* popup = _dashBoardColor.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance();
    Vestiary::ColorPicker* picker = Vestiary::ColorPicker::Instance();
    // Filled after opening, on each call, so the dialog follows the current selection. With no
    // Gameplay it gets no target, and with no ColorPicker it gets a clear colour.
    popup->SetData(gameplay ? gameplay->ModelChangeColor() : nullptr,
                   picker ? picker->CustomColor() : engine::Color::Clear());
}

void UIManager::OnClickButtonRewardOnline() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    OnlineRewardAds* popup = _onlineRewardAds.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    // Refilled at each opening, unlike _rewardAds, whose tiles are made once in LoadPopups.
    popup->SetData();
}

// The gift is reset even when the popup is missing, since OnClickButtonRewardOnline tests for the
// popup only afterwards. That call also plays the click sound, so none is played here.
void UIManager::OnEnableRewardAds() {
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) {
        gameplay->ResetGift();
        gameplay->SetActiveBtnGift(true);
    }
    OnClickButtonRewardOnline();
}

void UIManager::OnclickShowDailyReward() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    ManagerDailyReward* popup = _dailyReward.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    popup->ResetReward();
}

void UIManager::OnClickButtonDelete() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    Open(_warningDelete);
}

void UIManager::OnClickButtonShop() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    ShopAPI* popup = _shopAPI.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    popup->SetData();
}

// Opens without SetData on purpose: LoadPopups has already filled this popup, and a second fill
// would add its tiles again.
void UIManager::OnClickButtonRewardAds() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    RewardAds* popup = _rewardAds.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
}

void UIManager::ShowPreviewItemAds(const Vestiary::ItemSO& item, std::function<void()> onClaim) {
    PreviewItemAds* popup = _previewItemAds.Get();
    // Without the popup, or while it is still busy opening or closing, the video is not held back.
    if (!popup || !popup->IsAllowClick()) {
        // The claim counts as given, so the caller's next step runs at once instead of being lost.
        // Exactly one path uses onClaim: it is either called here or moved into the popup below.
        if (onClaim) onClaim();
        return;
    }
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    popup->SetData(Vestiary::LoadItemThumbnail(item));
    popup->SetOnClaim(std::move(onClaim));
}

void UIManager::ShowPopupWarningBackToHome() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    Open(_warning);
}

void UIManager::ShowRating() {
    Open(_rating);
}

void UIManager::CheckRating() {
    // A player without the stored count is not asked, whatever the remote location says. With a
    // stored count of 2, the popup is offered when the remote location is 3 and the remote switch
    // is on.
    if (!platform::Prefs::HasKey(GameConst::TIMES_PLAY)) return;
    if (platform::Prefs::GetInt(GameConst::TIMES_PLAY) + 1 ==
            KelvaneSDK::KV_Data::GetIntData(KelvaneSDK::KV_Config::REMOTE_RATING_LOCATION) &&
        KelvaneSDK::KV_Data::GetBoolData(KelvaneSDK::KV_Config::REMOTE_RATING_POPUP))
        ShowRating();
}

void UIManager::ShowNoInternetPopup() {
    NoInternetPopup* popup = _noInternet.Get();
    if (!popup) return;
    popup->GetGameObject().SetActive(true);
    // This popup is opened by its fade and not by OnShow as the others are; it needs nothing done
    // when the fade ends, hence the null callback.
    popup->OnFadeIn(nullptr);
}

// The fields keep the size as it was at the last call; after a change of resolution they are stale
// until this runs again. The cast comes before the division so that the fraction survives: a
// height of 1920 gives a scaler of 1.5.
void UIManager::SizeScreen() {
    const int screenWidth = engine::RenderDevice::ScreenWidth();
    const int screenHeight = engine::RenderDevice::ScreenHeight();
    scaler = static_cast<float>(screenHeight) / REFERENCE_HEIGHT;
    width = screenWidth;
    height = screenHeight;
}

void UIManager::Update() {
    // The UI test is made only in frames with a press, and SpawnTapEffect then rules out
    // colliders.
    if (PointerWentDown() && !IsOverUI()) SpawnTapEffect();
}

bool UIManager::IsOverUI() const {
    return engine::EventSystem::IsPointerOverUI();
}

void UIManager::SpawnTapEffect() {
    engine::Camera* camera = cam.Get();
    // Both the camera and the effect template are needed; without either, taps simply show
    // nothing.
    if (!camera || !_EffBlink) return;
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The collider test uses world coordinates, so the pointer's pixels must be converted first.
    // Only x and y are kept from the conversion; the effect is placed at z 0 whatever depth the
    // camera returns.
    if (engine::Physics2D::OverlapPoint({world.x, world.y})) return;
    if (engine::GameObject* effect = _EffBlink.Instantiate())
        effect->GetTransform().SetPosition({world.x, world.y, 0});
}

// The home canvas and the home's placed objects are switched together and the dress-up canvas the
// opposite way, so the two screens are not left on at once. Going home also ends the gift drop,
// which belongs to the dress-up screen.
void UIManager::ChangeToScene(bool isHome) {
    SetActive(_parent, isHome);
    SetActive(_canvasInHome, isHome);
    SetActive(_canvasInGameplay, !isHome);
    if (!isHome) return;
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->KillDropGift();
}

void UIManager::ChangeToGamePlay() {
    // The old effect goes first: _effectPlaying holds one object, and overwriting it would leave
    // the earlier copy beyond the reach of StopEffectInGameplay.
    StopEffectInGameplay();
    // Over the doll, which stands at the world's origin.
    if (engine::GameObject* effect = EffectInGameplay.Instantiate()) _effectPlaying = effect->AsRef();
    ChangeToScene(false);
    // Started after the switch, so the visit begins with the dress-up canvas already active.
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->StartGameplay();
}

void UIManager::StopEffectInGameplay() {
    engine::Destroy(_effectPlaying.Get());
    // Forgetting the object lets this run again without going back to one already destroyed, as
    // happens on each entry that follows a return home.
    _effectPlaying.Reset();
}

// Meant to run while the curtain covers the screen, as Warning::OnClickOK does by passing it to
// DisplayTransition. The order matters around ChangeToScene: data is reset before the home
// appears, and the edited doll's tile is updated once the home objects are active.
void UIManager::ChangeSceneToHome() {
    StopEffectInGameplay();
    CheckRating();
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance())
        platform::Prefs::SetInt(GameConst::TIME_ONLINE_REWARD, WholeSeconds(gameplay->TimeCoolDown));
    if (_homeHooks.resetDataInFile) _homeHooks.resetDataInFile();
    if (engine::Camera* camera = cam.Get()) camera->GetTransform().SetPosition(CAMERA_HOME);
    ChangeToScene(true);
    if (_homeHooks.updateDollWhenEdit) _homeHooks.updateDollWhenEdit();
    SetActive(_model, false);
}

// Without a curtain the callback still runs, so the screen change it carries is not lost; only the
// animation is. When isRight is false the callback is ignored, with or without a curtain.
void UIManager::DisplayTransition(bool isRight, std::function<void()> callback) {
    Transition* transition = _transition.Get();
    if (!transition) {
        engine::Debug::LogError("UIManager: no curtain; switching without it");
        if (isRight && callback) callback();
        return;
    }
    transition->GetGameObject().SetActive(true);
    if (isRight)
        transition->MoveIn(CURTAIN_HOLD, std::move(callback));
    else
        transition->MoveOut(nullptr);
}

void UIManager::ShowTransitionToAds(bool isResume, std::function<void()> callback) {
    engine::Image* cover = _transitionAds.Get();
    if (!cover) {
        // With no cover to fade there is nothing to wait for, so the caller goes on at once.
        if (callback) callback();
        return;
    }
    // Raised again on each use, because objects added beside it since Awake would otherwise be
    // drawn over it.
    cover->GetTransform().SetAsLastSibling();
    cover->GetGameObject().SetActive(true);
    // The remote value is turned into a float before the division to keep the tenths: 15 gives 1.5
    // s, where integer division would give 1.
    const float seconds = isResume
                              ? RESUME_COVER_TIME
                              : static_cast<float>(KelvaneSDK::KV_Data::GetIntData("inter_delay_time")) / 10;
    if (engine::Image* logo = _logo.Get()) engine::Tweens::Fade(*logo, 1, seconds);
    // The callback hangs on the cover's fade alone; the logo fades alongside for the same time. It
    // is moved into the lambda because the fade finishes long after this method has returned.
    engine::Tweens::Fade(*cover, 1, seconds).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void UIManager::ResetTransitionAds() {
    engine::Image* cover = _transitionAds.Get();
    if (!cover) return;
    // Back to transparent, so that the next ShowTransitionToAds has a fade to show; a cover left
    // at 1 would appear at full strength at once.
    cover->SetAlpha(0);
    // The logo keeps its own colour: only its alpha is ever faded.
    if (engine::Image* logo = _logo.Get()) logo->SetAlpha(0);
    cover->GetGameObject().SetActive(false);
}

void UIManager::ShowToast(const std::string& message) {
    if (!_allowToast) return;
    Toast* toast = _toast.Instantiate<Toast>();
    if (!toast) {
        engine::Debug::LogError("UIManager: the toast template makes no toast; dropping \"" + message + "\"");
        return;
    }
    toast->GetTransform().SetParent(&GetTransform(), true);
    toast->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    toast->ShowToast(message, TOAST_RISE, TOAST_TIME);
    // The gate closes only once a toast is really shown; a failed template returns earlier and
    // does not hold back the next message.
    _allowToast = false;
    StartRoutine(CheckToast());
}

engine::Routine UIManager::CheckToast() {
    // Real time keeps the gate from staying shut while game time is paused. With messages at 0,
    // 0.3 and 0.7 s, the second is dropped and the third is shown.
    co_await engine::WaitForSecondsRealtime{TOAST_GAP};
    _allowToast = true;
}

void UIManager::DisplayDelete(bool isEnable) {
    SetActive(_panelDelete, isEnable);
}

void UIManager::ShowVersionText(bool isShow) {
    if (engine::Text* version = _versionText.Get()) version->GetGameObject().SetActive(isShow);
}

void UIManager::DisplayTutorial() {
    if (platform::Prefs::GetInt(GameConst::ISTUTORIAL) == 0) SetActive(_tutorial, true);
}

bool UIManager::CheckLoading() const {
    const LoadingScreen* screen = _loadingScreen.Get();
    // A missing loading screen counts as not done.
    return screen && screen->IsLoadDone;
}

void UIManager::ForceDoneLoad() {
    if (LoadingScreen* screen = _loadingScreen.Get()) screen->ForceDoneLoad();
}

void UIManager::ShowLoading(std::function<void()> callBack) {
    LoadingScreen* screen = _loadingScreen.Get();
    // Without a loading screen callBack is dropped and not run, unlike in DisplayTransition and
    // ShowTransitionToAds, so callers must not rely on it there.
    if (!screen) return;
    screen->GetGameObject().SetActive(true);
    screen->LoadingEffect(std::move(callBack));
}

void UIManager::ShowManualLoading(bool isEnable) {
    if (LoadingScreen* screen = _loadingScreen.Get()) screen->GetGameObject().SetActive(isEnable);
}

void UIManager::UpdateResourceProgress(float progress) {
    LoadingScreen* screen = _loadingScreen.Get();
    if (!screen) return;
    // Activated only when it is off, so repeated reports leave a visible screen alone. A report
    // that comes after the screen has faded out and switched itself off brings it up again.
    if (!screen->GetGameObject().ActiveSelf()) screen->GetGameObject().SetActive(true);
    screen->UpdatePercent(progress);
}

void UIManager::SetActiveLoading() {
    // This is the tap-to-play object, separate from _loadingScreen, which the methods above drive.
    SetActive(_loading, true);
}
