/*
 * Turns a locale string or the process environment into an English language name. SystemLanguage
 * picks the source, a simulated setting first and then the locale variables, and hands a
 * variable's text to LanguageNameFromLocale, which cuts out the language code and looks it up in
 * NAMES. Nothing is cached, so a call sees the setting and environment of that moment.
 */
#include <cstdlib>
#include <utility>

#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

namespace platform::Device {
namespace {

// ISO 639 codes to the English names the game compares against; old codes (iw, in, no) included.
constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"hy", "Armenian"},   {"id", "Indonesian"}, {"in", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},
    {"ka", "Georgian"},   {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"mk", "Macedonian"}, {"ms", "Malay"},      {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"uz", "Uzbek"},      {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

} // namespace

std::string LanguageNameFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write "pt-BR".
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    // Tested before lowercasing, because both names are spelled in capitals; "C.UTF-8" arrives
    // here as "C".
    if (code == "C" || code == "POSIX") return "English";
    std::string lower(code);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // "pt_BR.UTF-8" is "pt" by now and gives "Portuguese"; an empty locale or an unlisted code
    // falls through to "Unknown".
    for (const auto& [iso, name] : NAMES)
        if (lower == iso) return std::string(name);
    return "Unknown";
}

std::string SystemLanguage() {
    // Returned as it stands, without a lookup: a setting of "de" comes back as "de", not "German".
    if (std::optional<std::string> simulated = SimSettings::Get("language")) return *simulated;
    // POSIX precedence, with an empty variable counted as unset. The first one holding text
    // decides, even if its code is unlisted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageNameFromLocale(value);
    return "English";
}

} // namespace platform::Device
