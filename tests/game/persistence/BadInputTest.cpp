// Every file of the bad-input corpus (tests/data/bad) goes where the game reads it: none may crash or hang
// the start, take memory in proportion to its size, or pass without the one log line that says what was
// wrong with it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "PersistenceFixture.h"
#include "game/core/CatalogSO.h"
#include "game/core/ItemSO.h"
#include "game/persistence/UserData.h"

namespace {

using namespace persistencetest;

std::vector<fs::path> Corpus(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(VESTIARY_TEST_DATA) / "bad" / folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class BadInputTest : public PersistenceTest {};

TEST_F(BadInputTest, BadStoreFilesLeaveTheirStoreEmptyWithOneLine) {
    for (const char* name : {"playerData", "itemCreated"}) {
        for (const fs::path& bad : Corpus(name)) {
            SCOPED_TRACE(bad.filename().string());
            WriteText(DataFile(std::string(name) + ".json"), ReadText(bad));
            problemLines.clear();
            GameDataManager* store = StartStore();
            EXPECT_EQ(problemLines.size(), 1u) << ::testing::PrintToString(problemLines);
            EXPECT_LE(store->listPlayerData.size() + store->itemsDataInHome.size(), 1u);
            fs::remove(DataFile(std::string(name) + ".json"));
        }
    }
}

// Made here rather than kept in the corpus: a FIFO (opening it would wait for a writer for ever) and a
// 200 MB file (sparse, so it costs no disk), which a reader without a bound would take in whole.
TEST_F(BadInputTest, AStoreThatIsAFifoOrHugeIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(DataFile("playerData.json").c_str(), 0600), 0);
    const int huge = ::open(DataFile("itemCreated.json").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(huge, 0);
    ASSERT_EQ(::ftruncate(huge, 200L * 1024 * 1024), 0);
    ::close(huge);
    const long before = PeakMegabytes();
    problemLines.clear();
    GameDataManager* store = StartStore();
    EXPECT_LT(PeakMegabytes() - before, 100);
    EXPECT_EQ(CountProblemLines("playerData.json"), 1);
    EXPECT_EQ(CountProblemLines("itemCreated.json"), 1);
    EXPECT_TRUE(store->listPlayerData.empty());
    EXPECT_TRUE(store->itemsDataInHome.empty());
    // Neither is replaced without being kept aside first.
    EXPECT_TRUE(store->WriteFileItemCreated(NewPlaced(-1, 1)));
    EXPECT_EQ(FilesStartingWith("itemCreated.json.corrupt-").size(), 1u);
}

TEST_F(BadInputTest, BadUnlockRecordsReadAsNothingUnlockedWithOneLine) {
    Vestiary::CatalogSO hat{"Hat", {.catalogName = "Hat"}};
    Vestiary::ItemSO crown{"Hat_01", {.itemID = 1, .catalog = &hat}};
    std::vector<std::string> records;
    for (const fs::path& bad : Corpus("unlock"))
        records.push_back(ReadText(bad));
    records.push_back("{\"Data\":[" + std::string(4 * 1024 * 1024, '1') + "]}");
    for (const std::string& record : records) {
        SCOPED_TRACE(record.substr(0, 40));
        NewScene();
        auto* user = engine::GameObject::Create("UserData")->AddComponent<Vestiary::UserData>();
        platform::Prefs::SetString("Unlock_Hat", record);
        problemLines.clear();
        EXPECT_FALSE(user->CheckUnlockData(crown));
        EXPECT_EQ(problemLines.size(), 1u) << ::testing::PrintToString(problemLines);
        user->SaveUnlockData(crown);
        EXPECT_EQ(platform::Prefs::GetString("Unlock_Hat"), R"({"Data":[1]})");
    }
}

TEST_F(BadInputTest, BadPreviewPicturesGiveNoSpriteWithOneLine) {
    for (const fs::path& bad : Corpus("pictures")) {
        if (bad.extension() != ".png") continue;
        SCOPED_TRACE(bad.filename().string());
        problemLines.clear();
        const long before = PeakMegabytes();
        EXPECT_EQ(GameDataManager::LoadSprite(bad.string()), nullptr);
        EXPECT_LT(PeakMegabytes() - before, 100);
        EXPECT_EQ(problemLines.size(), 1u) << ::testing::PrintToString(problemLines);
    }
}

} // namespace
