/*
 * Runs a popup's opening and closing animations and the gate around them. Either opening returns
 * at once if the gate is shut; otherwise it shuts the gate, resets the pose and starts tweens on
 * the panel and the mask, and the end of the panel's scale tween opens the gate again. Closing
 * joins its two tweens in one sequence whose completion does the rest. Completions that touch the
 * popup hold a Ref and check it, because the popup may be destroyed before they run.
 */
#include "game/widgets/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr float SHOW_TIME = 0.4f;
constexpr float FADE_IN_TIME = 0.3f;
constexpr float FADE_IN_START_SCALE = 1.5f;
constexpr float HIDE_TIME = 0.3f;
} // namespace

void Popup::Reset() {
    _mask->SetAlpha(0);
    _panel->SetAlpha(0);
    _panel->GetTransform().SetLocalScale(engine::Vector3::Zero());
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalPosition(engine::Vector3::Zero());
    _rectTransform->SetOffsetMin({0, 0});
    _rectTransform->SetOffsetMax({0, 0});
}

void Popup::OnShow() {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    GetTransform().SetAsLastSibling();
    // The pop only scales the panel, so the alpha 0 left by Reset has to go at once or the panel
    // would grow unseen.
    _panel->SetAlpha(1);
    engine::Tweens::Scale(_panel->GetTransform(), 1.0f, SHOW_TIME)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .OnComplete([self = AsRef<Popup>()] {
            if (Popup* popup = self.Get()) popup->_isAllowClick = true;
        });
    engine::Tweens::Fade(*_mask, _targetAlpha, SHOW_TIME).SetUnscaled();
}

void Popup::OnFadeIn(std::function<void()> callback) {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    // Set after Reset, which leaves scale 0: the panel shrinks from 1.5 to 1 while it fades in.
    _panel->GetTransform().SetLocalScale(engine::Vector3::One() * FADE_IN_START_SCALE);
    engine::Tweens::Scale(_panel->GetTransform(), 1.0f, FADE_IN_TIME)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled()
        .OnComplete([self = AsRef<Popup>()] {
            if (Popup* popup = self.Get()) popup->_isAllowClick = true;
        });
    engine::Tweens::Fade(*_panel, 1, FADE_IN_TIME).SetUnscaled();
    engine::Tweens::Fade(*_mask, _targetAlpha, FADE_IN_TIME)
        .SetUnscaled()
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void Popup::OnClickHide(std::function<void()> callback) {
    if (!_isAllowClick) return;
    OnHide(std::move(callback));
}

void Popup::OnHide(std::function<void()> callBack) {
    _isAllowClick = false;
    engine::Sequence::Create()
        .Insert(0, engine::Tweens::Scale(_panel->GetTransform(), 0.0f, HIDE_TIME)
                       .SetEase(engine::Ease::InBack)
                       .SetUnscaled())
        .Insert(0, engine::Tweens::Fade(*_mask, 0, HIDE_TIME).SetUnscaled())
        .OnComplete([self = AsRef<Popup>(), callBack = std::move(callBack)] {
            Popup* popup = self.Get();
            if (!popup) return;
            // Gate and deactivation come before callBack so that it can show this same popup
            // again: with the gate still shut OnShow would drop the call, and deactivating
            // afterwards would hide the reopened popup.
            popup->_isAllowClick = true;
            popup->GetGameObject().SetActive(false);
            if (callBack) callBack();
        });
}
