#pragma once
// CheckSpecialKey: a diagnostic for text input. Bound to an input field's value-changed event, it logs
// which event fired and the character code of the last character typed, to see what a keyboard sends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

class CheckSpecialKey : public engine::Component {
public:
    engine::Ref<engine::InputField> _inputField;

    void Test();
};
