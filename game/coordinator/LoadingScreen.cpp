/*
 * Runs the loading screen: a bar that fills, a percentage, a caption with moving dots, and a fade
 * that ends by deactivating the object. The bar is filled by the timed LoadingEffect, by
 * ForceDoneLoad, which cuts that short, or by UpdatePercent, which glides to a given share. All
 * three can end in FadeOut, but only the first two report to the AppOpenAdManager. Completion
 * callbacks hold a handle, since the screen may be gone by the time they run.
 */
#include "game/coordinator/LoadingScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/sdk/AppOpenAdManager.h"
#include "platform/device/Device.h"

namespace {
constexpr float COUNT_UP_TIME = 2;
constexpr float FIRST_FILL_TIME = 10;
constexpr float LATER_FILL_MIN = 1;
constexpr float LATER_FILL_MAX = 2;
constexpr float FORCED_FILL_TIME = 0.5f;
constexpr float FADE_OUT_TIME = 0.35f;
constexpr float PERCENT_STEP = 0.05f;
constexpr float DOT_STEP = 0.4f;
constexpr float MANUAL_GLIDE_TIME = 0.5f;

// No app-open ad shows over a completed bar, and the banner decision waits for it.
void ReportLoadingDone() {
    if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance()) {
        appOpen->IsLoadingScreenDone = true;
        appOpen->CheckShowCollapBanner();
    }
}
} // namespace

// A screen shown again starts from zero and fully opaque, since FadeOut left its alpha at 0.
void LoadingScreen::OnEnable() {
    _percent = 0;
    if (engine::CanvasGroup* group = _cvGroup.Get()) group->SetAlpha(1);
}

// Stops a fade still under way, which would otherwise go on lowering the alpha after OnEnable has
// set it back to 1.
void LoadingScreen::OnDisable() {
    if (engine::CanvasGroup* group = _cvGroup.Get()) engine::Tweens::Kill(*group);
}

void LoadingScreen::Start() {
    // The percentage shown comes from this count, not from the bar: it takes 2 seconds, while the
    // first fill takes 10.
    engine::Tween::To<int>([this] { return _start; }, [this](int value) { _start = value; }, _end,
                           COUNT_UP_TIME)
        .SetTarget(engine::TweenTarget(AsRef()));
    // Must come before LoadingEffect, whose dots routine puts this caption in front of the dots.
    if (Localization* localization = Localization::Instance())
        text = localization->GetStr(TextId::LOADING_CAPTION);
    if (engine::Image* bar = _loadingProgress.Get()) bar->SetFillAmount(_percent);
    _loadingTextPercent = StartRoutine(TextPercent());
    // Once this has run, a later LoadingEffect takes the short random duration instead of the long
    // first one.
    LoadingEffect([this] { IsLoadDone = true; });
}

// Has no end of its own; it prints the current count every 0.05 seconds until the routine is
// stopped.
engine::Routine LoadingScreen::TextPercent() {
    for (;;) {
        co_await engine::WaitForSeconds{PERCENT_STEP};
        if (engine::Text* percent = _percentTxt.Get()) percent->SetText(std::to_string(_start) + "%");
    }
}

void LoadingScreen::ShowLoadingText() {
    if (engine::Text* label = _loadingText.Get()) label->SetText(text + _loadingString);
}

// Shows the word with no, one and two dots in turn; the third dot clears them before it is drawn.
engine::Routine LoadingScreen::TextEffect() {
    for (;;) {
        ShowLoadingText();
        co_await engine::WaitForSeconds{DOT_STEP};
        _loadingString += ".";
        ShowLoadingText();
        if (_loadingString.find("...") != std::string::npos) _loadingString.clear();
    }
}

void LoadingScreen::StopDots() {
    _loadingTextEffect.Stop();
}

void LoadingScreen::LoadingEffect(std::function<void()> callBack) {
    if (engine::CanvasGroup* group = _cvGroup.Get()) group->SetAlpha(1);
    engine::Image* bar = _loadingProgress.Get();
    // Without a bar nothing is started, and callBack is neither kept nor called.
    if (!bar) return;
    bar->SetFillAmount(0);
    _loadingCallBack = std::move(callBack);
    // Two dots routines at once would both append to _loadingString, so the old one stops first.
    _loadingTextEffect.Stop();
    _loadingTextEffect = StartRoutine(TextEffect());

    const float duration =
        IsLoadDone ? platform::Device::RandomRange(LATER_FILL_MIN, LATER_FILL_MAX) : FIRST_FILL_TIME;
    engine::Tweens::FillAmount(*bar, 1, duration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self = AsRef<LoadingScreen>()] {
            LoadingScreen* screen = self.Get();
            if (!screen) return;
            screen->FadeOut();
            // The member is emptied before the call, so the callback runs at most once, and a new
            // one it may store by calling LoadingEffect is not wiped afterwards.
            if (auto callBack = std::exchange(screen->_loadingCallBack, nullptr)) callBack();
            screen->StopDots();
            screen->_loadingTextPercent.Stop();
            ReportLoadingDone();
        });
}

void LoadingScreen::ForceDoneLoad() {
    if (IsLoadDone) return;
    engine::Image* bar = _loadingProgress.Get();
    if (!bar) return;
    // The scheduled fill goes, and its callback with it.
    engine::Tweens::Kill(*bar);
    engine::Tweens::FillAmount(*bar, 1, FORCED_FILL_TIME)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self = AsRef<LoadingScreen>()] {
            LoadingScreen* screen = self.Get();
            if (!screen) return;
            screen->FadeOut();
            // Set here because the callback from Start that would have set it went with the killed
            // fill.
            screen->IsLoadDone = true;
            screen->StopDots();
            ReportLoadingDone();
        });
}

void LoadingScreen::FadeOut() {
    engine::CanvasGroup* group = _cvGroup.Get();
    // With no group there is no alpha to fade, so the object is deactivated at once.
    if (!group) {
        GetGameObject().SetActive(false);
        return;
    }
    engine::Tweens::Fade(*group, 0, FADE_OUT_TIME).OnComplete([self = AsRef<LoadingScreen>()] {
        if (LoadingScreen* screen = self.Get()) screen->GetGameObject().SetActive(false);
    });
}

void LoadingScreen::UpdatePercent(float percent) {
    // Only one glide may drive the bar; the new one takes over from the old.
    _manualLoadEffect.Stop();
    _manualLoadEffect = StartRoutine(ManualLoad(percent));
}

engine::Routine LoadingScreen::ManualLoad(float percent) {
    // This is the previous target, not the fill now drawn. If a glide to 0.3 is cut short by a
    // call for 0.6, the bar is set to 0.3 and glides on from there.
    const float last = _percent;
    _percent = std::clamp(percent, 0.0f, 1.0f);
    engine::Image* bar = _loadingProgress.Get();
    if (bar) bar->SetFillAmount(last);
    float elapsed = 0;
    while (elapsed < MANUAL_GLIDE_TIME) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
        // The image is looked up again after each wait, as it may have gone meanwhile. Going from
        // 0.2 to 0.6, 0.25 seconds in gives 0.2 + 0.4 * 0.5 = 0.4; min keeps a long last frame
        // from overshooting.
        if (engine::Image* fill = _loadingProgress.Get())
            fill->SetFillAmount(last + (_percent - last) * std::min(1.0f, elapsed / MANUAL_GLIDE_TIME));
    }
    // The exact comparison works because clamp turns any input of 1 or more into exactly 1;
    // anything below leaves the screen up for the next call.
    if (_percent == 1) FadeOut();
}
