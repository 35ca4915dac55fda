#pragma once
// Language: put on a label so that it keeps showing one text of the text table in the current language.
// It refreshes each time it becomes active and on every "change_lang" broadcast. Its text element is the
// engine::Text on the same object, looked up when the component is created (add the Text first, or build
// both under one Scene::LifecycleHold).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class Language : public engine::Component {
public:
    explicit Language(int textId = 0) : _textId(textId) {}

    int TextId() const { return _textId; }

    // Sets the label's text to Localization's GetStr of its text id. Without a text element or a
    // Localization the label keeps the text it had.
    void ChangeLanguage();

protected:
    void Awake() override;
    void OnEnable() override { ChangeLanguage(); }
    void OnDestroy() override;

private:
    int _textId;
    engine::Ref<engine::Text> _text;
    std::uint64_t _listener = 0; // registration on "change_lang"
};
