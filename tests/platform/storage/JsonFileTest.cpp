/*
 * Checks the JSON layer over Files: values are written compactly with keys in insertion order,
 * read back equal, and bad input ends in nullopt or a replacement character, not an exception.
 */
#include "platform/storage/JsonFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"

using nlohmann::ordered_json;
namespace Json = platform::Json;

namespace {

TEST(JsonFile, WritesCompactInInsertionOrderAndReadsBack) {
    TempDir dir;
    ordered_json value;
    // The keys are deliberately out of alphabetical order, which a sorting JSON type would change.
    value["zeta"] = 1;
    value["alpha"] = ordered_json::array({1.5, "two", nullptr});
    value["Items"] = ordered_json::object({{"b", true}, {"a", "Привет"}});
    ASSERT_TRUE(Json::WriteFile(dir / "playerData.json", value));
    EXPECT_EQ(platform::Files::ReadAll(dir / "playerData.json"),
              R"({"zeta":1,"alpha":[1.5,"two",null],"Items":{"b":true,"a":"Привет"}})");
    EXPECT_EQ(Json::ReadFile(dir / "playerData.json"), value);
}

TEST(JsonFile, BadTextIsNothingAndALogLineNamingTheSource) {
    std::string logged;
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { logged = line; });
    // Empty text, a cut object, a trailing comma, text after the value and a broken literal must
    // each name their source in the log.
    for (const char* text : {"", "{", "{\"a\":1,}", "[1] trailing", "nul"}) {
        logged.clear();
        EXPECT_EQ(Json::Parse(text, "itemCreated.json"), std::nullopt) << text;
        EXPECT_NE(logged.find("itemCreated.json"), std::string::npos) << logged;
    }
    engine::Debug::SetSink(nullptr);
    TempDir dir;
    EXPECT_EQ(Json::ReadFile(dir / "absent.json"), std::nullopt);
}

TEST(JsonFile, InvalidUtf8IsReplacedNotThrown) {
    ordered_json value = {{"text", std::string("bad \xff byte")}};
    // The byte 0xFF cannot occur in UTF-8; it becomes U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(Json::Compact(value), "{\"text\":\"bad \xEF\xBF\xBD byte\"}");
}

} // namespace
