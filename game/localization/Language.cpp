#include "game/localization/Language.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

void Language::Awake() {
    if (engine::Text* text = GetGameObject().GetComponent<engine::Text>())
        _text = text->AsRef<engine::Text>();
    // A broadcast walks a copy of the listeners, so it may still reach a label destroyed during it.
    _listener = LanguageEvent::StartListening("change_lang", [self = AsRef<Language>()] {
        if (Language* label = self.Get()) label->ChangeLanguage();
    });
}

void Language::OnDestroy() {
    LanguageEvent::StopListening("change_lang", _listener);
}

void Language::ChangeLanguage() {
    engine::Text* text = _text.Get();
    Localization* localization = Localization::Instance();
    if (!text || !localization) return;
    text->SetText(localization->GetStr(_textId));
}
