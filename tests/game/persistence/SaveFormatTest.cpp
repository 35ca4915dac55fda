/*
 * Fixes the text of the three stored formats and what their readers make of damaged input. Sample
 * records built in code are written and compared with golden files byte for byte, and the golden
 * files are read and written back. Tables of broken texts then show the rule shared by the
 * readers: a text that does not parse yields nothing, while in one that parses each bad part is
 * dropped or reset alone. The report tells harmless repairs from lost data, which decides whether
 * the original must be kept.
 */
#include "game/persistence/SaveFormat.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "game/persistence/UnlockData.h"

namespace {

using persistencetest::Golden;

// The same two dolls as in playerData.json. The second has no items and the ids skip from 0 to 3,
// so an empty list and a gap left by a delete are both covered.
PlayerData GoldenDolls() {
    PlayerData data;
    data.ListData = {{"/data/CaptureImage/CameraScreenShot0.png", {123456789, 42}, 0, "FF8000", "F2D0B8"},
                     {"/data/CaptureImage/CameraScreenShot3.png", {}, 3, "000000", "FFFFFF"}};
    data.SaveIds = {0, 3};
    return data;
}

// The same two objects as in itemCreated.json: a copy of doll 3, and one of no doll whose text
// holds quotes and letters beyond ASCII. 0.1f has no exact binary form, so the printing of floats
// is tested too.
PlayerDataCreateInhome GoldenPlaced() {
    PlayerDataCreateInhome data;
    data.ListItemData = {{0, "/data/CaptureImage/CameraScreenShot3.png", {1.5f, -2.25f, 0}, "", 3, 0, 3},
                         {2, "", {0.1f, 3, -1}, "Hi \"you\" \u2014 \u043e\u043a", 4, 2, -1}};
    data.SaveIds = {0, 2};
    return data;
}

TEST(SaveFormatTest, WritesEachFormatByteForByte) {
    EXPECT_EQ(WritePlayerData(GoldenDolls()), Golden("playerData.json"));
    EXPECT_EQ(WriteItemsCreated(GoldenPlaced()), Golden("itemCreated.json"));
    // The 7 stands twice and must stay so: the record is a plain list and repeats are not merged.
    EXPECT_EQ(Vestiary::WriteUnlockData({{3, 7, 12, 7}}), Golden("unlockRecord.json"));
    // Empty data still writes its lists as empty arrays and does not leave them out.
    EXPECT_EQ(WritePlayerData({}), R"({"ListData":[],"SaveIds":[]})");
    EXPECT_EQ(WriteItemsCreated({}), R"({"ListItemData":[],"SaveIds":[]})");
    EXPECT_EQ(Vestiary::WriteUnlockData({}), R"({"Data":[]})");
}

TEST(SaveFormatTest, ReadsEachGoldenFileBackUnchanged) {
    // One report serves both reads, since a read starts it afresh.
    ReadReport report;
    EXPECT_EQ(WritePlayerData(ReadPlayerData(Golden("playerData.json"), report)), Golden("playerData.json"));
    EXPECT_TRUE(report.Clean()) << report.Summary("dolls");
    EXPECT_EQ(WriteItemsCreated(ReadItemsCreated(Golden("itemCreated.json"), report)),
              Golden("itemCreated.json"));
    EXPECT_TRUE(report.Clean()) << report.Summary("placed");
    EXPECT_EQ(Vestiary::ReadUnlockData(Golden("unlockRecord.json")).Data, (std::vector<int>{3, 7, 12, 7}));
}

struct DollsCase {
    const char* name;
    const char* text;
    std::vector<int> ids;            // the records kept, in order (SaveIds equal them)
    std::vector<std::int32_t> items; // of the first record kept
    // False only when the text is not valid JSON or its root is not an object. A list of the wrong
    // type still counts as parsed.
    bool parsed;
    bool losesData; // the original must be kept aside before a rewrite
};

TEST(SaveFormatTest, DollsFileKeepsWhatItCanRead) {
    // Loss means that something in the text did not reach the result. An absent field just takes
    // its default, and SaveIds are rebuilt from the records, so missing, shuffled or surplus ones
    // are no loss. 3.0 is a whole number and passes as an Id. Of the item references only 5 and -8
    // survive: the others are a text, a bare number, one out of range and an empty object.
    const std::vector<DollsCase> cases = {
        {"truncated", R"({"ListData":[{"Id":0,"Items":[)", {}, {}, false, true},
        {"root is an array", "[]", {}, {}, false, true},
        {"empty text", "", {}, {}, false, true},
        {"empty object", "{}", {}, {}, true, false},
        {"list of the wrong type", R"({"ListData":5,"SaveIds":[]})", {}, {}, true, true},
        {"a record that is not an object", R"({"ListData":[1,{"Id":4}],"SaveIds":[4]})", {4}, {}, true, true},
        {"an Id too big", R"({"ListData":[{"Id":99999999999},{"Id":2}],"SaveIds":[2]})", {2}, {}, true, true},
        {"an Id as text", R"({"ListData":[{"Id":"1"},{"Id":2}],"SaveIds":[2]})", {2}, {}, true, true},
        {"an integral float Id", R"({"ListData":[{"Id":3.0}],"SaveIds":[3]})", {3}, {}, true, false},
        {"fields of the wrong type",
         R"({"ListData":[{"PreviewPath":null,"Items":"x","Id":1,"color":7,"ColorSkin":[]}],"SaveIds":[1]})",
         {1},
         {},
         true,
         true},
        {"bad item references",
         R"({"ListData":[{"Items":[{"instanceID":5},{"instanceID":"6"},7,{"instanceID":1e20},{},{"instanceID":-8}],"Id":1}],"SaveIds":[1]})",
         {1},
         {5, -8},
         true,
         true},
        {"SaveIds out of order",
         R"({"ListData":[{"Id":1},{"Id":2}],"SaveIds":[2,1]})",
         {1, 2},
         {},
         true,
         false},
        {"SaveIds missing", R"({"ListData":[{"Id":5}]})", {5}, {}, true, false},
        {"SaveIds longer", R"({"ListData":[{"Id":5}],"SaveIds":[5,6]})", {5}, {}, true, false},
    };
    for (const DollsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadReport report;
        PlayerData data = ReadPlayerData(c.text, report);
        std::vector<int> ids;
        for (const UserDataInGame& doll : data.ListData)
            ids.push_back(doll.Id);
        EXPECT_EQ(ids, c.ids);
        // The ids are compared with the records kept and not with the SaveIds in the text, which
        // several cases make disagree.
        EXPECT_EQ(data.SaveIds, c.ids);
        if (!data.ListData.empty()) {
            EXPECT_EQ(data.ListData.front().Items, c.items);
        }
        EXPECT_EQ(report.parsed, c.parsed);
        EXPECT_EQ(report.LosesData(), c.losesData) << report.Summary("dolls");
    }
}

TEST(SaveFormatTest, WrongFieldsFallBackToTheirDefaults) {
    ReadReport report;
    PlayerData dolls = ReadPlayerData(
        R"({"ListData":[{"PreviewPath":null,"Items":"x","Id":1,"color":7,"ColorSkin":"ABCDEF"}],"SaveIds":[1]})",
        report);
    ASSERT_EQ(dolls.ListData.size(), 1u);
    EXPECT_EQ(dolls.ListData[0].PreviewPath, "");
    EXPECT_EQ(dolls.ListData[0].color, "");
    EXPECT_EQ(dolls.ListData[0].ColorSkin, "ABCDEF");
    // PreviewPath, Items and color are reset, and the good ColorSkin beside them is kept.
    EXPECT_EQ(report.resetFields, 3);

    PlayerDataCreateInhome placed = ReadItemsCreated(
        R"({"ListItemData":[{"Id":0,"Position":[1,2]},{"Id":1,"Position":[1,"a",3]},{"Id":2,"Position":[1e300,0,0]},)"
        R"({"Id":3,"Position":[1,2,3],"IdDoll":-1,"CatalogID":2,"Text":"hey","IndexInList":1e10}],"SaveIds":[0,1,2,3]})",
        report);
    ASSERT_EQ(placed.ListItemData.size(), 4u);
    // A position is taken whole or not at all: [1,"a",3] does not keep its 1. The other two have
    // too few numbers and one too large for a float.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(placed.ListItemData[i].Position.x, 0) << i;
    const ItemDataInHome& chat = placed.ListItemData[3];
    EXPECT_EQ(chat.Position.z, 3);
    EXPECT_EQ(chat.IdDoll, -1);
    EXPECT_EQ(chat.CatalogID, 2);
    EXPECT_EQ(chat.Text, "hey");
    EXPECT_EQ(chat.IndexInList, 0);
    // Three positions and IndexInList, where 1e10 does not fit an int. The result is 4 and not 7
    // because this read did not add to the dolls' three, and fields that are simply absent are not
    // counted.
    EXPECT_EQ(report.resetFields, 4);
    EXPECT_TRUE(report.LosesData());
}

TEST(SaveFormatTest, UnlockRecordReadsWhatItCan) {
    struct Case {
        const char* text;
        std::vector<int> data;
    };
    // Cut off after 3,7, the text yields nothing, although both numbers are legible. In a list
    // that parses, bad entries drop out one by one: the text, 3.5 and 1e99 go, while 4.0 is kept
    // as 4 and -5 is allowed.
    const std::vector<Case> cases = {
        {"", {}},
        {"{}", {}},
        {"[]", {}},
        {R"({"Data":[3,7,12]})", {3, 7, 12}},
        {R"({"Data":[3,7,)", {}},
        {R"({"Data":"3"})", {}},
        {R"({"Data":[1,"2",3.5,4.0,1e99,-5]})", {1, 4, -5}},
        {R"(["Data"])", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vestiary::ReadUnlockData(c.text).Data, c.data) << c.text;
}

} // namespace
