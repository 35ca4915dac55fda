#pragma once
// StandIn: while its object is up, a stand-in control takes the place of another one: the stand-in is
// shown exactly while the original is, and the original's button takes no taps, so one control answers
// where the player sees one. Once the object goes, the original's button answers again. The original may
// be unset (nothing to follow: the stand-in stays as laid out).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

class StandIn : public engine::Component {
public:
    engine::Ref<engine::GameObject> _standIn;
    engine::Ref<engine::GameObject> _original;
    engine::Ref<engine::Button> _originalButton;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Follow();
};
