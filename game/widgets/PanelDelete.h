#pragma once
// PanelDelete: the delete bar of the home screen, shown while a placed object is dragged. On its first
// frame it spans the screen's width and a tenth of its height (whole pixels, rounded down).
#include "engine/core/Component.h"

class PanelDelete : public engine::Component {
protected:
    void Start() override;
};
