#pragma once
// The text table as authored: {"languageData":[{"textId":0,"stringData":["Loading","Загрузка"]}, ...]}.
// An entry's position in languageData is its text id; its authored textId is kept for checking only.
// stringData holds one text per language column: 0 the default language, 1 Russian.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MultipleLang {
    int textId = 0;
    std::vector<std::string> stringData;
};

struct LanguageList {
    std::vector<MultipleLang> languageData;
};

// Parses a text table. Nullopt (with an error line naming source) when the text is not JSON or has no
// languageData array. A malformed entry keeps its place, so the ids after it stay right: it becomes an
// entry with no texts, a non-text string becomes "", and each such fault logs a warning. A warning also
// names an entry whose textId differs from its position, or that lacks one of the two columns.
std::optional<LanguageList> ParseLanguageList(std::string_view text, std::string_view source);
