// The play-script parser: a script is either commands or one error naming a line of the script.
#include <algorithm>

#include "FuzzSupport.h"
#include "app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view source = Text(data, size);
    const ParsedScript parsed = ParseScript(source);
    if (parsed.error) {
        FUZZ_CHECK(parsed.commands.empty());
        const auto lines = std::count(source.begin(), source.end(), '\n') + 1;
        FUZZ_CHECK(parsed.error->line >= 1 && parsed.error->line <= lines);
    }
    return 0;
}
