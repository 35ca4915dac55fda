/*
 * Checks how Assets lists, reads and resolves files below a root folder. The fixture builds a
 * small real tree in the temporary directory and makes it the root, so the tests pass paths
 * relative to it and expect relative paths back from the listings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class AssetsTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at once out of each other's folders, and the
    // first remove_all clears what an earlier run with the same id may have left.
    AssetsTest() : _root(fs::temp_directory_path() / ("vestiary_assets_" + std::to_string(::getpid()))) {
        Debug::SetStderrEnabled(false);
        fs::remove_all(_root);
        // The Upper files are created in descending order, so a listing in creation order would
        // not pass for a sorted one.
        for (const char* file : {"Data/ItemData/Upper/Upper_10_b.json", "Data/ItemData/Upper/Upper_02_a.json",
                                 "Data/ItemData/Upper/Upper_00_none.json", "Data/ItemData/Upper/notes.txt",
                                 "Data/ItemData/Hair_front/Hair_front_01.json", "Outside.json"})
            Write(file, "{}");
        // A folder with a .json name, to show that entries are judged by type as well as by
        // extension.
        fs::create_directories(_root / "Data/ItemData/Upper/Nested.json");
        fs::create_directories(_root / "Data/ItemData/Empty");
        Assets::SetRoot(_root);
    }
    ~AssetsTest() override { fs::remove_all(_root); }

    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((_root / relative).parent_path());
        std::ofstream(_root / relative) << text;
    }

    fs::path _root;
};

TEST_F(AssetsTest, ListsFilesInNameOrder) {
    EXPECT_EQ(Assets::ListFolder("Data/ItemData/Upper", ".json"),
              (std::vector<std::string>{"Data/ItemData/Upper/Upper_00_none.json",
                                        "Data/ItemData/Upper/Upper_02_a.json",
                                        "Data/ItemData/Upper/Upper_10_b.json"}));
    // The four are three .json files and notes.txt; the trailing slash makes no difference.
    EXPECT_EQ(Assets::ListFolder("Data/ItemData/Upper/").size(), 4u); // no filter; folders are never listed
    EXPECT_TRUE(Assets::ListFolder("Data/ItemData/Absent", ".json").empty());
    EXPECT_EQ(
        Assets::ListSubfolders("Data/ItemData"),
        (std::vector<std::string>{"Data/ItemData/Empty", "Data/ItemData/Hair_front", "Data/ItemData/Upper"}));
    EXPECT_EQ(Assets::ListFolder("", ".json"), (std::vector<std::string>{"Outside.json"}));
}

TEST_F(AssetsTest, ReadsInsideTheRootOnly) {
    Write("Data/Doll/Doll.json", R"({"body": "x"})");
    EXPECT_EQ(Assets::ReadText("Data/Doll/Doll.json"), R"({"body": "x"})");
    EXPECT_TRUE(Assets::Exists("Data/Doll/Doll.json"));
    EXPECT_FALSE(Assets::Exists("Data/Doll"));
    // A folder exists on disk but is not an asset, so reading it gives nothing, just as a missing
    // file does.
    EXPECT_EQ(Assets::ReadText("Data/Doll"), std::nullopt);
    EXPECT_EQ(Assets::ReadText("Data/Doll/Missing.json"), std::nullopt);

    std::vector<std::string> warnings;
    Debug::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    // The paths climb out by different routes: leading and inner "..", an absolute path,
    // backslashes and a drive letter.
    for (const char* path :
         {"../Doll.json", "Data/../../x.json", "/etc/passwd", "Data\\..\\..\\x", "C:/x.json"}) {
        EXPECT_EQ(Assets::Resolve(path), std::nullopt) << path;
        EXPECT_FALSE(Assets::Exists(path)) << path;
    }
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns.
    Debug::SetSink(nullptr);
    // Five paths, each refused once by Resolve and once by Exists, give ten warnings.
    EXPECT_EQ(warnings.size(), 10u);
    // A ".." inside a name is only a name.
    EXPECT_EQ(Assets::Resolve("Data/a..b.json"), _root / "Data/a..b.json");
}

TEST(AssetName, FileNameWithoutExtension) {
    EXPECT_EQ(Assets::AssetName("Data/ItemData/Upper/Upper_01_tshirt.json"), "Upper_01_tshirt");
    EXPECT_EQ(Assets::AssetName("Doll.json"), "Doll");
    // Only the last extension is cut, so an earlier dot stays in the name.
    EXPECT_EQ(Assets::AssetName("Data/Catalog/Hair.front.json"), "Hair.front");
    EXPECT_EQ(Assets::AssetName("Pictures/Tabs/Upper"), "Upper");
}

} // namespace
