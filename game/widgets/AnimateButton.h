#pragma once
// AnimateButton: the little bounce of a button when it is pressed. The layout binds ScaleIn (shrink) or
// ScaleOut (grow) to the button's press. After a press further presses start no animation for
// _spamDuration seconds of game time. Activation and deactivation put the scale back at rest.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AnimateButton : public engine::Component {
public:
    float _spamDuration = 0; // seconds after a press during which presses are ignored
    float _originScale = 1;  // the resting scale; 0 counts as 1
    bool _enable = false;    // whether a press may start an animation

    void ScaleIn();
    void ScaleOut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rest(bool enable);
    void Bounce(float peakScale);
    engine::Routine EnableAnimation();
};
