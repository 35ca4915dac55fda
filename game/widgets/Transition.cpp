/*
 * Drives the curtain with tweens whose completions carry control onward. MoveIn slides the panel
 * in and ends in Arrived, which runs the caller's callback and starts DelayMoveOut; that routine
 * waits and calls MoveOut, which slides the panel away and hides it. Once past their checks, both
 * moves kill the running tweens before starting new ones, so two animations do not fight over one
 * panel. The preload hold is taken in MoveOut and released by its completion, by StopPanel or by
 * OnDestroy.
 */
#include "game/widgets/Transition.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace {
// The picture on the curtain pops in a little after the panel starts moving, and fades out a little
// after it starts to leave.
constexpr float IMAGE_IN_DELAY = 0.3f;
constexpr float IMAGE_OUT_DELAY = 0.1f;
constexpr float IMAGE_FADE_OUT = 0.5f;
} // namespace

void Transition::MoveIn(float time, std::function<void()> callBack) {
    engine::RectTransform* slider = _slider.Get();
    if (!slider || _setUpPos.size() < 2) {
        engine::Debug::LogError("Transition: the curtain needs its panel and two positions to close (has " +
                                std::to_string(_setUpPos.size()) + "); switching without it");
        if (callBack) callBack();
        return;
    }
    // A reopening still counting down from an earlier MoveIn would otherwise pull this curtain
    // open early.
    _delayMoveOut.Stop();
    SetLogoActive(true);
    slider->GetGameObject().SetActive(true);
    StopPanel();

    slider->GetTransform().SetLocalScale(_closedRect);
    slider->SetAnchoredPosition(_setUpPos[1]);
    engine::Tweens::AnchorPos(*slider, {0, 0}, _duration)
        .OnComplete([self = AsRef<Transition>(), time, callBack = std::move(callBack)] {
            if (Transition* transition = self.Get()) transition->Arrived(time, callBack);
        });
    engine::Tweens::Scale(slider->GetTransform(), _fullRect, _duration);

    StopImage();
    if (engine::Image* image = _image.Get()) {
        image->SetAlpha(0);
        // With _duration 1 the picture is complete at 0.3 + 0.5 = 0.8 s, before the panel arrives
        // at 1 s; with a _duration below 0.6 the panel arrives first.
        engine::Tweens::Fade(*image, 1, _duration * 0.5f).SetDelay(IMAGE_IN_DELAY);
        image->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        engine::Tweens::Scale(image->GetTransform(), 1.0f, _duration * 0.5f).SetDelay(IMAGE_IN_DELAY);
    }
}

void Transition::Arrived(float time, const std::function<void()>& callBack) {
    // The callback goes first, while the curtain covers the screen, so that a screen change made
    // in it stays out of sight.
    if (callBack) callBack();
    SetLogoActive(false);
    // The reopening is scheduled only while this component is active and enabled; otherwise the
    // curtain stays closed until MoveOut is called.
    if (IsActiveAndEnabled()) _delayMoveOut = StartRoutine(DelayMoveOut(time));
    if (_bannerStep) _bannerStep();
}

engine::Routine Transition::DelayMoveOut(float time) {
    co_await engine::WaitForSeconds{time};
    MoveOut(nullptr);
}

void Transition::MoveOut(std::function<void()> callBack) {
    _delayMoveOut.Stop();
    engine::RectTransform* slider = _slider.Get();
    if (!slider || _setUpPos.empty()) {
        engine::Debug::LogError("Transition: the curtain needs its panel and its open position to open");
        if (slider) slider->GetGameObject().SetActive(false);
        if (callBack) callBack();
        SetLogoActive(false);
        return;
    }
    // StopPanel also releases the preload hold, so it must come before the hold is taken below;
    // the other way round the opening would run with preloads free.
    StopPanel();
    // The opening draws both screens' worth of pictures, the curtain stretched anew each frame: pictures
    // prepared ahead (a tab's pieces, queued as the dress-up screen opens) wait until it is open.
    HoldPreloads(true);
    slider->SetAnchoredPosition({0, 0});
    slider->GetGameObject().SetActive(true);
    engine::Tweens::AnchorPos(*slider, _setUpPos[0], _duration * 0.5f)
        .OnComplete([self = AsRef<Transition>(), callBack = std::move(callBack)] {
            Transition* transition = self.Get();
            if (!transition) return;
            transition->HoldPreloads(false);
            if (engine::RectTransform* panel = transition->_slider.Get())
                panel->GetGameObject().SetActive(false);
            if (callBack) callBack();
            transition->SetLogoActive(false);
        });
    engine::Tweens::Scale(slider->GetTransform(), _closedRect, _duration * 0.5f);

    StopImage();
    if (engine::Image* image = _image.Get()) {
        // These can outlast the slide: with _duration 1 the panel is hidden at 0.5 s, while the
        // fade is due to end at 0.6 s and the shrink at 1.1 s. A MoveIn soon afterwards therefore
        // relies on StopImage to clear them.
        engine::Tweens::Fade(*image, 0, IMAGE_FADE_OUT).SetDelay(IMAGE_OUT_DELAY);
        engine::Tweens::Scale(image->GetTransform(), 0.0f, _duration).SetDelay(IMAGE_OUT_DELAY);
    }
}

void Transition::OnDestroy() {
    HoldPreloads(false);
}

void Transition::StopPanel() {
    // Placement and scale tweens of a UI element both target its transform.
    if (engine::RectTransform* slider = _slider.Get()) engine::Tweens::Kill(slider->GetTransform());
    HoldPreloads(false);
}

void Transition::HoldPreloads(bool hold) {
    // StopPanel and OnDestroy ask for a release whether or not a hold is in force; this check
    // passes on only real changes, so each release sent to Pictures matches one hold.
    if (hold == _holdingPreloads) return;
    _holdingPreloads = hold;
    engine::Pictures::HoldPreloads(hold);
}

void Transition::StopImage() {
    if (engine::Image* image = _image.Get()) {
        // The fade targets the image and the scale targets its transform, so each needs its own
        // kill.
        engine::Tweens::Kill(*image);
        engine::Tweens::Kill(image->GetTransform());
    }
}

void Transition::SetLogoActive(bool active) {
    if (engine::GameObject* logo = _logo.Get()) logo->SetActive(active);
}
