/*
 * Compares the hand-written JSON output for single strings and integers, byte for byte, with the
 * compact output of the JSON library.
 */
#include "game/persistence/CompactWriter.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "platform/storage/JsonFile.h"

namespace {

// Every value must come out as the JSON library writes it, or a rewrite would change a stored file.
TEST(CompactWriterTest, StringsAndNumbersAreTheLibrarysBytes) {
    // Covers the empty string, quotes and backslashes, control characters, text beyond ASCII, and
    // broken UTF-8, ending with a three-byte sequence cut after two bytes. The nul is appended as
    // a char, because a string built from a literal would stop at it.
    const std::string strings[] = {"",
                                   "/data/CaptureImage/CameraScreenShot7.png",
                                   "FF8000",
                                   "say \"hi\"\\ back",
                                   std::string("tab\tline\nnul") + '\0' + "\x01\x1f",
                                   "\u043a\u0443\u043a\u043b\u0430 \u2014 \U0001F380",
                                   "broken \xC3 utf8 \xFF\xFE end",
                                   "\xE2\x82"};
    for (const std::string& value : strings) {
        CompactWriter out;
        out.String(value);
        EXPECT_EQ(out.Take(), platform::Json::Compact(nlohmann::ordered_json(value))) << value;
    }
    // The two limits are those of 32-bit integers, the longest values by digits among these.
    const std::int64_t numbers[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    for (std::int64_t value : numbers) {
        CompactWriter out;
        out.Int(value);
        EXPECT_EQ(out.Take(), platform::Json::Compact(nlohmann::ordered_json(value)));
    }
}

} // namespace
