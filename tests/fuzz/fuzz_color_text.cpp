// The stored colour text: a colour that parses formats back to the same six digits (upper-cased).
#include <cctype>
#include <string>

#include "FuzzSupport.h"
#include "game/core/ColorText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    if (std::optional<engine::Color> color = Vestiary::ColorFromText(text)) {
        std::string upper(text);
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        FUZZ_CHECK(Vestiary::ColorToText(*color) == upper);
    }
    return 0;
}
