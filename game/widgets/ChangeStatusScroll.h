#pragma once
// ChangeStatusScroll: the two scroll marks of a vertical list. The layout binds ChangeStatus to the
// list's value-changed event. Within 0.05 of the top (normalised position 1) only _up shows, within 0.05
// of the end only _down, in between both; exactly on a threshold nothing changes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

class ChangeStatusScroll : public engine::Component {
public:
    engine::Ref<engine::GameObject> _up;
    engine::Ref<engine::GameObject> _down;
    engine::Ref<engine::ScrollRect> _scroll;

    void ChangeStatus();
};
