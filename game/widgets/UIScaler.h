#pragma once
// UIScaler: picks how the canvas scaler on its object fits the screen, once, when it is created. Tall
// screens (height / width above 1.7) match the reference width, so nothing is cut at the sides; wider
// ones match the reference height.
#include "engine/core/Component.h"

class UIScaler : public engine::Component {
public:
    void CheckResolution();

protected:
    void Awake() override { CheckResolution(); }
};
