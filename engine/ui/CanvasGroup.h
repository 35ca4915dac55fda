#pragma once
// CanvasGroup: one setting for a whole branch of the UI. Alpha multiplies down the tree (a group under a
// group at 0.5 and 0.5 draws at 0.25). Interactable false makes every widget below ignore the pointer;
// BlocksRaycasts false makes every element below invisible to the pointer ray cast, so presses fall
// through to what lies behind. A group with alpha 0 still blocks presses while BlocksRaycasts is true.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // Stops the groups above from applying to this branch.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Whether every enabled group on object and above it lets widgets take the pointer.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
