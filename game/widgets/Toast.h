#pragma once
// Toast: a short message that pops, rises and fades on unscaled time, then destroys its own object.
// The coordinator creates one from its template per message and calls ShowToast once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

class Toast : public engine::Component {
public:
    float _duration = 3; // seconds the toast lives; each ShowToast replaces it
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // Shows mess, rises `height` canvas units over `time` seconds and is gone at the end of them; it
    // starts fading 1 s before its end and is fully transparent 0.5 s before it.
    void ShowToast(const std::string& mess, float height, float time);
};
