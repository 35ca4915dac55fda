#pragma once
// ScreenEvents: what a screen's root tells the layout when it is shown and hidden (its object activated
// or deactivated), for what belongs to a screen but lives outside its canvas: its music, its world-space
// background. Either hook may be unset.
#include <functional>
#include <utility>

#include "engine/core/Component.h"

class ScreenEvents : public engine::Component {
public:
    void SetHooks(std::function<void()> shown, std::function<void()> hidden) {
        _shown = std::move(shown);
        _hidden = std::move(hidden);
    }

protected:
    void OnEnable() override {
        if (_shown) _shown();
    }
    void OnDisable() override {
        if (_hidden) _hidden();
    }

private:
    std::function<void()> _shown;
    std::function<void()> _hidden;
};
