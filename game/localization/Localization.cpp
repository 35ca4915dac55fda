#include "game/localization/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/localization/LanguageEvent.h"
#include "game/persistence/UserData.h"

void Localization::Awake() {
    if (std::optional<std::string> text = engine::Assets::ReadText(_localizeData)) {
        if (std::optional<LanguageList> parsed = ParseLanguageList(*text, _localizeData))
            _langArr = std::move(*parsed);
    } else {
        engine::Debug::LogError(_localizeData + ": the text table cannot be read; every text is empty");
    }
    ChangeLanguage(Vestiary::UserData::IS_RUSIAN());
}

std::string Localization::GetStr(int labelKind) const {
    const auto& entries = _langArr.languageData;
    // Negative ids are answered like ids past the end rather than read out of bounds.
    if (labelKind < 0 || static_cast<std::size_t>(labelKind) >= entries.size()) return "";
    const std::vector<std::string>& texts = entries[static_cast<std::size_t>(labelKind)].stringData;
    const std::size_t column = Vestiary::UserData::IS_RUSIAN() ? 1 : 0;
    // A missing translation shows the default text rather than an empty label.
    if (column < texts.size()) return texts[column];
    return texts.empty() ? "" : texts.front();
}

void Localization::ChangeLanguage(bool /*langId*/) {
    LanguageEvent::TriggerEvent("change_lang");
}
