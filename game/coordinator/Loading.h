#pragma once
// Loading: the tap-to-play screen left behind when the loading bar has faded. Its tap closes the curtain,
// and while the screen is covered it goes away, uncovering the home screen, and the first-run tutorial
// appears with its first step.
#include "engine/core/Component.h"

class Loading : public engine::Component {
public:
    void OnClickTapToPlay();
};
