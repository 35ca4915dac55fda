#pragma once
// ContentSizeFitter: sizes its element to its preferred size (its layout group's content, else its
// Text) on the axes set to PreferredSize, so scroll content grows with its children and a toast's panel
// fits its message. The size grows about the element's pivot. Applied by the LayoutRebuilder.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return _horizontal; }
    FitMode VerticalFit() const { return _vertical; }
    void SetFit(FitMode horizontal, FitMode vertical) { _horizontal = horizontal, _vertical = vertical; }

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace engine
