/*
 * Logs the field's listener count, then the last character of its text as a decimal code.
 */
#include "game/widgets/CheckSpecialKey.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"

void CheckSpecialKey::Test() {
    engine::InputField* field = _inputField.Get();
    if (!field) return;
    engine::Debug::Log("CheckSpecialKey: InputField.onValueChanged (" +
                       std::to_string(field->onValueChanged.ListenerCount()) + " listeners)");
    // Works on whole code points, not bytes: "é" logs 233. Without a code point this line is left
    // out.
    if (auto code = engine::Utf8::LastCodePoint(field->GetText()))
        engine::Debug::Log("CheckSpecialKey: " + std::to_string(static_cast<unsigned long>(*code)));
}
