#pragma once
// Localization: the scene singleton that holds the parsed text table and answers texts by id in the
// current language. The language is not kept here: every lookup reads UserData::IS_RUSIAN afresh, so
// the region check (Test) must have stored it before the first text is fetched.
// The table is read from its asset and parsed once, when the component is created; that creation also
// broadcasts "change_lang" once, so the LanguageEvent registry must already be in the scene.
#include <string>

#include "engine/core/Singleton.h"
#include "game/localization/LanguageList.h"

class Localization : public engine::Singleton<Localization> {
public:
    // The shipped text table.
    static constexpr const char* DEFAULT_TABLE = "Data/Localization/TextTable.json";

    explicit Localization(std::string localizeData = DEFAULT_TABLE)
        : _localizeData(std::move(localizeData)) {}

    // The text of id labelKind: its Russian column when UserData::IS_RUSIAN, else its default column.
    // "" for an id past the last entry, and also for a negative id. An entry without a Russian text
    // answers its default text; one without any text answers "". A table that could not be read or
    // parsed is empty, so every id answers "".
    std::string GetStr(int labelKind) const;

    // Tells every label to refresh ("change_lang"). The argument is not used: the language is always the
    // one stored when a text is fetched.
    void ChangeLanguage(bool langId);

    const LanguageList& langArr() const { return _langArr; }

protected:
    void Awake() override;

private:
    std::string _localizeData; // asset path of the text table
    LanguageList _langArr;
};
