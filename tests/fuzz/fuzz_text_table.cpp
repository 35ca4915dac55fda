// The text table parser: any input gives a table or nothing, never a crash.
#include "FuzzSupport.h"
#include "game/localization/LanguageList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::optional<LanguageList> table = ParseLanguageList(Text(data, size), "fuzz"))
        for (const MultipleLang& entry : table->languageData)
            FUZZ_CHECK(entry.textId >= 0);
    return 0;
}
