/*
 * Checks the locks of the home pictures from two sides: loading the definitions and asking for
 * single locks, and running the asset check over definitions, catalogs and picture folders
 * together. The shipped assets are the good case; a tree written by the test and a stored broken
 * one supply the faults. Faults are gathered as problems while loading goes on, so the tests look
 * at both what is reported and what is still returned.
 */
#include "game/home/ItemHomeSO.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/home/HomeAssetCheck.h"
#include "game/home/HomeCatalogs.h"
#include "tests/game/home/HomeFixture.h"

namespace hometest {
namespace {

using Vestiary::AssetProblem;
using Vestiary::AssetProblems;
using Vestiary::LOCK_TYPE;

TEST_F(HomeTest, LockLookupFollowsTheShippedDefinitions) {
    AssetProblems problems;
    const ItemHomeSO definitions = ItemHomeSO::Load(problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(definitions.Items.size(), 4u);
    struct Case {
        int catalogID, index;
        std::optional<LOCK_TYPE> lock;
    };
    // An empty optional means that there is no such entry, unlike NONE, which is an entry without
    // a lock. Catalog 3 answers for index 25 but not for 26; catalog 4 and negative values give
    // nothing either.
    const Case cases[] = {
        {0, 0, LOCK_TYPE::NONE}, {0, 3, LOCK_TYPE::ADS},   {0, 6, LOCK_TYPE::BONUS}, {1, 12, LOCK_TYPE::SHOP},
        {2, 4, LOCK_TYPE::ADS},  {3, 25, LOCK_TYPE::NONE}, {3, 26, std::nullopt},    {4, 0, std::nullopt},
        {-1, 0, std::nullopt},   {0, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(definitions.LockOf(c.catalogID, c.index), c.lock) << c.catalogID << "/" << c.index;
}

TEST_F(HomeTest, FaultyDefinitionsAreReportedByAssetAndField) {
    const std::filesystem::path root = UseOwnAssets();
    AssetProblems problems;
    EXPECT_TRUE(ItemHomeSO::Load(problems).Items.empty()) << "a missing file gives no entries";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].asset, ItemHomeSO::ASSET_PATH);

    Write(
        root / ItemHomeSO::ASSET_PATH,
        R"({"Items": [{"Name": "Background", "ItemsInHomes": [{"Lock_type": "ADS"}, {"Lock_type": "LOCKED"}]}]})");
    // Cleared so that the count below covers the second load alone, without the missing file's
    // problem.
    problems.clear();
    const ItemHomeSO definitions = ItemHomeSO::Load(problems);
    // The valid entry beside the faulty one keeps its lock, so one bad value does not cost the
    // rest of the list.
    EXPECT_EQ(definitions.LockOf(0, 0), LOCK_TYPE::ADS);
    EXPECT_EQ(definitions.LockOf(0, 1), LOCK_TYPE::NONE) << "an unknown lock keeps the default";
    ASSERT_EQ(problems.size(), 1u);
    // The path counts from zero, so the second picture of the first entry is ItemsInHomes[1].
    EXPECT_EQ(problems[0].field, "Items[0].ItemsInHomes[1].Lock_type");
    EXPECT_EQ(CountProblemLines("Items[0].ItemsInHomes[1].Lock_type"), 1);
}

TEST_F(HomeTest, ShippedHomeCatalogsAndLocksPassTheCheck) {
    AssetProblems problems;
    const std::vector<Vestiary::CatalogSO> catalogs = HomeCatalogs::Load(problems);
    ASSERT_EQ(catalogs.size(), 5u); // the saved dolls and the four picture sets
    // Each problem becomes a failure of its own, so one run names them all.
    for (const AssetProblem& problem : CheckHomeAssets())
        ADD_FAILURE() << problem.Line();
}

TEST_F(HomeTest, TheCheckNamesEveryPictureWithoutALockAndEveryLockWithoutAPicture) {
    engine::Assets::SetRoot(std::string(VESTIARY_TEST_DATA) + "/assets_broken");
    std::vector<std::string> lines;
    for (const AssetProblem& problem : CheckHomeAssets())
        lines.push_back(problem.Line());
    // The whole list is compared, so the order of the lines matters as well as their wording. The
    // sticker folder holds one picture, index 0, so the entries at 1 and 2 are each reported as
    // describing none.
    const std::vector<std::string> expected = {
        "Data/Home/Catalog/Background.json: _slotID: the backgrounds' catalog must have the slot DEFAULT",
        "Data/Home/Catalog/Sticker.json: _preview: the picture \"Pictures/Sticker/Sticker_09_gone.svg\" does "
        "not exist",
        "Data/Home/Catalog: _catalogID: 0 home catalogs have the CatalogID 3; exactly one must",
        "Data/Home/ItemHomeSO.json: Items[2].ItemsInHomes[0].Lock_type: unknown lock type \"LOCKED\"",
        "Data/Home/ItemHomeSO.json: Items: needs one entry per home CatalogID 0..3, has 3",
        "Data/Home/ItemHomeSO.json: Items[0].ItemsInHomes: the picture Pictures/BG/BG_02_garden.svg (index "
        "1) has no "
        "lock entry",
        "Data/Home/ItemHomeSO.json: Items[1].ItemsInHomes[1]: describes no picture: Pictures/Sticker holds 1",
        "Data/Home/ItemHomeSO.json: Items[1].ItemsInHomes[2]: describes no picture: Pictures/Sticker holds 1",
        "Pictures/Alphabet: holds no picture",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace hometest
