#pragma once
// CanvasScaler: sizes an overlay canvas's units to the screen against a reference resolution, matching
// the width, the height or a blend of the two (0 = width, 1 = height, settable at run time):
//   scale factor = 2 ^ lerp(log2(screenWidth / refWidth), log2(screenHeight / refHeight), match)
// so the canvas is refWidth units wide at match 0, refHeight units tall at match 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE{720, 1280};

    Vector2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 reference) { _reference = reference; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = Clamp01(match); }

    // For the current screen (the render device's, else 720 x 1280).
    float ScaleFactor() const;
    // For any screen; 1 for a degenerate size or reference.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;

private:
    Vector2 _reference = DEFAULT_REFERENCE;
    float _match = 0;
};

} // namespace engine
