/*
 * Checks the text table from its JSON to the string a caller gets. ParseLanguageList turns the
 * text into entries, a Localization component is created on a table's asset path, and GetStr picks
 * an entry by id and the language by the flag stored in UserData. Tables that cannot be used must
 * give empty texts and a single problem line, while one bad entry must not disturb its neighbours.
 * A registry is added before the component, because creating it broadcasts the language change.
 */
#include "game/localization/Localization.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LocalizationFixture.h"
#include "engine/assets/Assets.h"
#include "game/localization/TextIds.h"

namespace {

using namespace localizationtest;
using Vestiary::UserData;

TEST_F(LocalizationTest, ShippedTableHasBothLanguagesForEveryId) {
    const std::optional<std::string> text = engine::Assets::ReadText(Localization::DEFAULT_TABLE);
    ASSERT_TRUE(text);
    const std::optional<LanguageList> table = ParseLanguageList(*text, Localization::DEFAULT_TABLE);
    ASSERT_TRUE(table);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problemLines.empty()) << problemLines.front();
    // The table and the TextId enumeration have to grow together: an id without an entry would
    // show an empty text.
    ASSERT_EQ(table->languageData.size(), static_cast<std::size_t>(TextId::COUNT));
    for (std::size_t id = 0; id < table->languageData.size(); ++id) {
        const MultipleLang& entry = table->languageData[id];
        // Fatal, since the checks below index both strings. Position 0 holds the default text and
        // position 1 the Russian one.
        ASSERT_EQ(entry.stringData.size(), 2u) << "text " << id;
        EXPECT_FALSE(entry.stringData[0].empty()) << "text " << id;
        EXPECT_FALSE(entry.stringData[1].empty()) << "text " << id;
        EXPECT_NE(entry.stringData[0], entry.stringData[1]) << "text " << id << " is not translated";
    }
}

// The flag is changed after the component was made and without a broadcast, so GetStr has to look
// at the stored language on each call.
TEST_F(LocalizationTest, TheGameTextsComeInTheStoredLanguage) {
    AddRegistry();
    Localization* localization = AddLocalization();
    UserData::IS_RUSIAN(false);
    EXPECT_EQ(localization->GetStr(TextId::LOADING_CAPTION), "Loading");
    EXPECT_EQ(localization->GetStr(TextId::DOLL_TILE_CAPTION), "Doll");
    UserData::IS_RUSIAN(true);
    EXPECT_EQ(localization->GetStr(TextId::LOADING_CAPTION), "Загрузка");
    EXPECT_EQ(localization->GetStr(TextId::DOLL_TILE_CAPTION), "Кукла");
}

TEST_F(LocalizationTest, LookupByIdInEitherLanguage) {
    AddRegistry();
    Localization* localization = AddLocalization(WriteTable("Small.json", SmallTable));
    struct Case {
        int id;
        const char* defaultText;
        const char* russianText;
    };
    // The small table has ids 0 to 2. Id 1 has a single string, so Russian falls back to it, while
    // 3, 1000 and -1 lie outside and give an empty text in both languages.
    const std::vector<Case> cases = {
        {0, "Hello", "Привет"}, {1, "Only English", "Only English"}, // no translation: the default text
        {2, "Bye", "Пока"},     {3, "", ""},                         // one past the end
        {1000, "", ""},         {-1, "", ""},
    };
    for (const Case& c : cases) {
        UserData::IS_RUSIAN(false);
        EXPECT_EQ(localization->GetStr(c.id), c.defaultText) << "id " << c.id;
        UserData::IS_RUSIAN(true);
        EXPECT_EQ(localization->GetStr(c.id), c.russianText) << "id " << c.id;
    }
}

TEST_F(LocalizationTest, ATableThatCannotBeReadAnswersEmptyTexts) {
    AddRegistry();
    struct Case {
        const char* name;
        const char* text; // nullptr: no such asset
        const char* problem;
    };
    // One case for each way to fail: no asset, JSON cut off in the middle, an object without the
    // expected key, and valid JSON whose top level is an array instead of an object.
    const std::vector<Case> cases = {
        {"Missing.json", nullptr, "cannot be read"},
        {"Broken.json", R"({"languageData":[{"textId":0,)", "not valid JSON"},
        {"NoList.json", R"({"languages":[]})", "no languageData array"},
        {"Array.json", R"([{"textId":0,"stringData":["a","b"]}])", "no languageData array"},
    };
    for (const Case& c : cases) {
        problemLines.clear();
        const std::string path =
            c.text ? WriteTable(c.name, c.text) : "Data/Localization/" + std::string(c.name);
        Localization* localization = AddLocalization(path);
        EXPECT_EQ(localization->GetStr(0), "") << c.name;
        // Creation and lookup have both run by now, and together they may report the problem only
        // once.
        EXPECT_EQ(CountProblemLines(c.problem), 1) << c.name;
    }
}

// An entry's position is its id, so a bad entry must leave an empty one in its place. Dropping the
// 42 at position 1 would move "Three" from id 3 to id 2.
TEST_F(LocalizationTest, AMalformedEntryKeepsTheIdsAfterIt) {
    const std::optional<LanguageList> table = ParseLanguageList(R"({"languageData":[
        {"textId":0,"stringData":["Zero","Ноль"]},
        42,
        {"textId":2,"stringData":"Two"},
        {"textId":3,"stringData":["Three",7]},
        {"textId":5,"stringData":["Four","Четыре"]}]})",
                                                                "Faulty.json");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->languageData.size(), 5u);
    EXPECT_TRUE(table->languageData[1].stringData.empty());
    EXPECT_TRUE(table->languageData[2].stringData.empty());
    // The number 7 becomes an empty string, so the good English text beside it is kept.
    EXPECT_EQ(table->languageData[3].stringData, (std::vector<std::string>{"Three", ""}));
    EXPECT_EQ(table->languageData[4].stringData, (std::vector<std::string>{"Four", "Четыре"}));
    EXPECT_EQ(CountProblemLines("Faulty.json: text 1 "), 1);
    EXPECT_EQ(CountProblemLines("Faulty.json: text 2 "), 1);
    EXPECT_EQ(CountProblemLines("Faulty.json: text 3 "), 1);
    // The authored textId 5 is reported but not followed: the entry stays at position 4 with both
    // of its texts.
    EXPECT_EQ(CountProblemLines("Faulty.json: text 4 is authored as textId 5"), 1);
    EXPECT_EQ(CountProblemLines("Faulty.json: text 0"), 0);
}

TEST_F(LocalizationTest, CreationBroadcastsTheLanguageChangeOnce) {
    AddRegistry();
    int broadcasts = 0;
    // Must be registered before the component is created, or the first broadcast would be missed.
    // Creation brings the count to 1 and the explicit change to 2.
    LanguageEvent::StartListening("change_lang", [&] { ++broadcasts; });
    Localization* localization = AddLocalization();
    EXPECT_EQ(broadcasts, 1);
    localization->ChangeLanguage(true);
    EXPECT_EQ(broadcasts, 2);
}

} // namespace

namespace {

using namespace localizationtest;

// Each text table of the bad-input corpus: the game goes on with no texts, and one line says why.
TEST_F(LocalizationTest, BadTextTablesLeaveEveryTextEmptyWithOneLine) {
    AddRegistry();
    for (const auto& entry : fs::directory_iterator(fs::path(VESTIARY_TEST_DATA) / "bad" / "texts")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // The bytes are copied unchanged to the same asset name, each file replacing the one
        // before.
        const std::string table = WriteTable("Bad.json", std::string(std::istreambuf_iterator<char>(in), {}));
        problemLines.clear();
        Localization* localization = AddLocalization(table);
        EXPECT_EQ(localization->GetStr(0), "");
        EXPECT_EQ(problemLines.size(), 1u) << ::testing::PrintToString(problemLines);
        // Removed at once, so that the next table is loaded with no earlier component around.
        engine::DestroyImmediate(&localization->GetGameObject());
    }
}

} // namespace
