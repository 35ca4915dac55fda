/*
 * Turns the list's scroll position into the visibility of two marks, read afresh on each call.
 */
#include "game/widgets/ChangeStatusScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace {
// How close to an end of the list counts as being there (normalised position).
constexpr float END_MARGIN = 0.05f;

// A mark that is unset or gone is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}
} // namespace

void ChangeStatusScroll::ChangeStatus() {
    engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll) return;
    const float p = scroll->VerticalNormalizedPosition();
    // For example, 0.97 is above 0.95 and shows only _up, while 0.5 fails both end tests and shows
    // both.
    if (p < END_MARGIN) {
        SetActive(_up, false);
        SetActive(_down, true);
    } else if (p > 1 - END_MARGIN) {
        SetActive(_up, true);
        SetActive(_down, false);
    } else if (p > END_MARGIN && p < 1 - END_MARGIN) {
        SetActive(_up, true);
        SetActive(_down, true);
    }
}
