#pragma once
// LayoutRebuilder: applies content size fitters and layout groups. Fitters are applied first, deepest
// elements first, so a group's content size includes its children's fitted sizes; then groups place
// their children, outermost first, so a child group arranges itself inside the size it was given.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // The branch under root, now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every active root canvas of the current scene (the UI system does this once a frame, and the
    // EventSystem before it routes the pointer).
    static void RebuildAll();
    // An element's preferred size: its layout group's, else its Text's, else its current size.
    static Vector2 PreferredSize(const RectTransform& element);
    // The same when its layout group or its Text gives one; nullopt when its current size would answer.
    static std::optional<Vector2> ContentPreferredSize(const RectTransform& element);
};

} // namespace engine
