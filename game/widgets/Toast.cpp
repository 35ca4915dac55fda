#include "game/widgets/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace {
constexpr float POP_SCALE = 1.3f;
constexpr float POP_TIME = 0.25f;
constexpr float FADE_TIME = 0.5f;
// The toast is settled and starts to fade this long before its end.
constexpr float ENDING_TIME = 1;
} // namespace

void Toast::ShowToast(const std::string& mess, float height, float time) {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogError("Toast: the toast object is not a UI element; dropping \"" + mess + "\"");
        engine::Destroy(&GetGameObject());
        return;
    }
    if (engine::Text* text = _text.Get()) text->SetText(mess);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3::One());
    _duration = time;
    // A toast shorter than a second has no settled phase: it fades and settles from the start.
    const float settled = std::max(0.0f, time - ENDING_TIME);

    if (engine::CanvasGroup* group = _canvasGroup.Get())
        engine::Tweens::Fade(*group, 0, FADE_TIME).SetDelay(settled).SetUnscaled();

    // Fit the panel to the message now, so it pops at its final size.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

    engine::Tweens::Scale(transform, POP_SCALE, POP_TIME)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled()
        .OnComplete([target = transform.AsRef(), settled] {
            if (engine::Transform* t = target.Get())
                engine::Tweens::Scale(*t, 1.0f, settled).SetEase(engine::Ease::InOutSine).SetUnscaled();
        });

    engine::Tweens::AnchorPosY(*rect, rect->AnchoredPosition().y + height, _duration)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled()
        .OnComplete([target = transform.AsRef()] {
            engine::Transform* t = target.Get();
            if (!t) return;
            engine::Tweens::Kill(*t);
            engine::Destroy(&t->GetGameObject());
        });
}
