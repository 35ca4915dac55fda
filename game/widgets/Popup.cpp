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
constexpr float ShowTime = 0.4f;
constexpr float FadeInTime = 0.3f;
constexpr float FadeInStartScale = 1.5f;
constexpr float HideTime = 0.3f;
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
    _panel->SetAlpha(1);
    engine::Tweens::Scale(_panel->GetTransform(), 1.0f, ShowTime)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .OnComplete([self = AsRef<Popup>()] {
            if (Popup* popup = self.Get()) popup->_isAllowClick = true;
        });
    engine::Tweens::Fade(*_mask, _targetAlpha, ShowTime).SetUnscaled();
}

void Popup::OnFadeIn(std::function<void()> callback) {
    if (!_isAllowClick) return;
    _isAllowClick = false;
    Reset();
    _panel->GetTransform().SetLocalScale(engine::Vector3::One() * FadeInStartScale);
    engine::Tweens::Scale(_panel->GetTransform(), 1.0f, FadeInTime)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled()
        .OnComplete([self = AsRef<Popup>()] {
            if (Popup* popup = self.Get()) popup->_isAllowClick = true;
        });
    engine::Tweens::Fade(*_panel, 1, FadeInTime).SetUnscaled();
    engine::Tweens::Fade(*_mask, _targetAlpha, FadeInTime)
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
        .Insert(0, engine::Tweens::Scale(_panel->GetTransform(), 0.0f, HideTime)
                       .SetEase(engine::Ease::InBack)
                       .SetUnscaled())
        .Insert(0, engine::Tweens::Fade(*_mask, 0, HideTime).SetUnscaled())
        .OnComplete([self = AsRef<Popup>(), callBack = std::move(callBack)] {
            Popup* popup = self.Get();
            if (!popup) return;
            popup->_isAllowClick = true;
            popup->GetGameObject().SetActive(false);
            if (callBack) callBack();
        });
}
