/*
 * Exercises the unlock records and flags that UserData keeps in the preferences, and the
 * capitalising done by Utils::FormatPath. A record is JSON text under "Unlock_" plus the catalog's
 * name, with the unlocked item ids in its Data array. Between the store and the checks sits one
 * cached id list, tagged with the catalog it was read for, so the catalog asked about last decides
 * whether a change in the store is seen. The tests therefore switch between two catalogs to force
 * a fresh read.
 */
#include "game/persistence/UserData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "game/core/CatalogSO.h"
#include "game/core/ItemSO.h"
#include "game/core/Utils.h"

namespace {

using namespace persistencetest;
using platform::Prefs;
using Vestiary::CatalogSO;
using Vestiary::ItemSO;
using Vestiary::UserData;

class UserDataTest : public PersistenceTest {
protected:
    // Builds an item named like "Dress_3". The definition keeps the catalog's address, so pass one
    // that outlives the item, such as the members below.
    ItemSO Item(const CatalogSO& catalog, int itemID) {
        ItemSO::Definition definition;
        definition.itemID = itemID;
        definition.catalog = &catalog;
        definition.lockType = ItemSO::LOCK_TYPE::ADS;
        return ItemSO(catalog.Name() + "_" + std::to_string(itemID), definition);
    }
    UserData& Data() { return *UserData::Instance(); }

    // CheckingCatalog is compared with the addresses of these members, so the same objects must
    // serve for the whole test.
    CatalogSO dress{"Dress", {}};
    CatalogSO hat{"Hat", {}};
};

TEST_F(UserDataTest, ACatalogWithoutARecordHasNothingUnlocked) {
    EXPECT_EQ(Data().CheckingCatalog(), nullptr);
    // A check that finds no record still moves the cache: it now belongs to Dress and holds an
    // empty list.
    EXPECT_FALSE(Data().CheckUnlockData(Item(dress, 3)));
    EXPECT_EQ(Data().CheckingCatalog(), &dress);
    EXPECT_TRUE(Data().CacheUnlock().empty());
    EXPECT_FALSE(Prefs::HasKey("Unlock_Dress")) << "checking writes nothing";
}

TEST_F(UserDataTest, SavingTheSameItemTwiceStoresItTwice) {
    Data().SaveUnlockData(Item(dress, 7));
    Data().SaveUnlockData(Item(dress, 7));
    // Saving appends without looking for the id first, so readers of a record must cope with
    // duplicates.
    EXPECT_EQ(Prefs::GetString("Unlock_Dress"), R"({"Data":[7,7]})");
    EXPECT_TRUE(Data().CheckUnlockData(Item(dress, 7)));
    EXPECT_FALSE(Data().CheckUnlockData(Item(dress, 8)));
}

TEST_F(UserDataTest, TheCacheFollowsTheCatalogAndRecordsOnlyGainIds) {
    Prefs::SetString("Unlock_Dress", R"({"Data":[1,2]})");
    Prefs::SetString("Unlock_Hat", R"({"Data":[9]})");
    EXPECT_TRUE(Data().CheckUnlockData(Item(dress, 2)));
    EXPECT_EQ(Data().CacheUnlock(), (std::vector<int>{1, 2}));

    // Saving into another catalog than the cached one starts from that catalog's own record.
    Data().SaveUnlockData(Item(hat, 4));
    // The cache held 1 and 2 from Dress at this point. Appending to it unread would have stored
    // [1,2,4] for Hat.
    EXPECT_EQ(Prefs::GetString("Unlock_Hat"), R"({"Data":[9,4]})");
    EXPECT_EQ(Prefs::GetString("Unlock_Dress"), R"({"Data":[1,2]})");
    EXPECT_EQ(Data().CheckingCatalog(), &hat);
    // Ids count per catalog: 2 is unlocked in Dress but not in Hat, whose list is now 9 and 4.
    EXPECT_FALSE(Data().CheckUnlockData(Item(hat, 2)));
    EXPECT_TRUE(Data().CheckUnlockData(Item(dress, 1)));

    // The cache is read once per catalog change: a store change behind its back is not seen.
    Prefs::SetString("Unlock_Dress", R"({"Data":[5]})");
    // Dress is still the cached catalog, with 1 and 2. Asking about Hat drops that list, so the
    // next question about Dress reads the store again and finds 5.
    EXPECT_FALSE(Data().CheckUnlockData(Item(dress, 5)));
    EXPECT_TRUE(Data().CheckUnlockData(Item(hat, 9)));
    EXPECT_TRUE(Data().CheckUnlockData(Item(dress, 5)));
}

TEST_F(UserDataTest, AnUnreadableRecordReadsAsEmpty) {
    // Four kinds of damage: JSON cut short, an array where an object belongs, Data of the wrong
    // type, and bytes that are not valid UTF-8.
    for (const char* stored : {"{", "[1,2,3]", R"({"Data":"7"})", "\xff\xfe"}) {
        Prefs::SetString("Unlock_Hat", stored);
        Data().CheckUnlockData(Item(dress, 0)); // move the cache away so the record is read again
        EXPECT_FALSE(Data().CheckUnlockData(Item(hat, 7))) << stored;
        EXPECT_TRUE(Data().CacheUnlock().empty()) << stored;
    }
    // The last damaged text is still stored here. Saving replaces it with a new record instead of
    // failing or keeping its remains.
    Data().SaveUnlockData(Item(hat, 7));
    EXPECT_EQ(Prefs::GetString("Unlock_Hat"), R"({"Data":[7]})");
}

TEST_F(UserDataTest, FlagsAreStoredAsOneAndZero) {
    EXPECT_FALSE(UserData::IS_RUSIAN());
    UserData::IS_RUSIAN(true);
    // The -1 fallback tells a stored 0 from a missing key, which matters for the false case below.
    EXPECT_EQ(Prefs::GetInt("_language", -1), 1);
    EXPECT_TRUE(UserData::IS_RUSIAN());
    UserData::IS_RUSIAN(false);
    EXPECT_EQ(Prefs::GetInt("_language", -1), 0);
    Prefs::SetInt("_language", 2); // only 1 is true
    EXPECT_FALSE(UserData::IS_RUSIAN());

    UserData::IS_TUS_CLICK_DRESS(true);
    EXPECT_EQ(Prefs::GetInt("_clickDress", -1), 1);
    EXPECT_EQ(UserData::_currentAOA(), 0);
    UserData::_currentAOA(3);
    EXPECT_EQ(Prefs::GetInt("currentAOA"), 3);
    Prefs::SetInt("isFirstShowCollap", 5);
    EXPECT_EQ(UserData::IsFirstShowCollap(), 5) << "the raw number";
}

TEST(UtilsTest, FormatPathUpperCasesALowerCaseFirstLetter) {
    // Just the first character may change: "hair_Front" keeps its inner capital, while a digit, an
    // underscore, a letter outside ASCII and the empty string come back as they were.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hair_front", "Hair_front"}, {"Hair", "Hair"},   {"", ""},
        {"3d_hats", "3d_hats"},       {"dress", "Dress"}, {"_extra", "_extra"},
        {"hair_Front", "Hair_Front"}, {"Ä", "Ä"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Vestiary::Utils::FormatPath(input), expected) << input;
}

} // namespace
