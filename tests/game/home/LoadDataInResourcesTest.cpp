/*
 * Checks how picture folders become sprite sets and which set a catalog ID selects, over the
 * shipped pictures and over a small tree written by the test. The sets are read straight after the
 * component is created, with no frame run, so a test must choose its asset root before calling
 * Create. Recorded problem lines are checked along with the sets.
 */
#include "game/home/LoadDataInResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/game/home/HomeFixture.h"

namespace hometest {
namespace {

LoadDataInResources* Create() {
    return engine::GameObject::Create("LoadDataInResources")->AddComponent<LoadDataInResources>();
}

std::vector<std::string> Names(const LoadDataInResources::SpriteSet& set) {
    std::vector<std::string> names;
    // A null sprite becomes a marker rather than being skipped, so the list keeps the set's length
    // and positions.
    for (const engine::SpritePtr& sprite : set)
        names.push_back(sprite ? sprite->Name() : "<null>");
    return names;
}

TEST_F(HomeTest, EachCatalogIDSelectsItsShippedSetAndEveryOtherValueTheLetters) {
    LoadDataInResources* data = Create();
    struct Case {
        int id;
        const LoadDataInResources::SpriteSet* set;
        std::string folder;
    };
    // The letters' own ID is 3; 4, -1 and 1000 match no set and get the letters as well.
    const Case cases[] = {
        {0, &data->SpritesBG, "Pictures/BG/"},           {1, &data->SpritesSticker, "Pictures/Sticker/"},
        {2, &data->SpritesBoxChat, "Pictures/BoxChat/"}, {3, &data->Alphabets, "Pictures/Alphabet/"},
        {4, &data->Alphabets, "Pictures/Alphabet/"},     {-1, &data->Alphabets, "Pictures/Alphabet/"},
        {1000, &data->Alphabets, "Pictures/Alphabet/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const LoadDataInResources::SpriteSet& set = data->GetSprites(c.id);
        // Comparing addresses shows that the member itself is returned, not a copy with equal
        // contents.
        EXPECT_EQ(&set, c.set);
        // With an empty set the loop below would pass without checking a name.
        ASSERT_FALSE(set.empty());
        for (const std::string& name : Names(set))
            EXPECT_EQ(name.rfind(c.folder, 0), 0u) << name;
    }
    EXPECT_EQ(data->Alphabets.size(), 26u);
    // The first and last names pin the order: index 0 is A and index 25 is Z.
    EXPECT_EQ(data->Alphabets.front()->Name(), "Pictures/Alphabet/Alphabet_A.svg");
    EXPECT_EQ(data->Alphabets.back()->Name(), "Pictures/Alphabet/Alphabet_Z.svg");
    // A background fills the screen: ten world units tall, the camera's whole height.
    for (const engine::SpritePtr& background : data->SpritesBG)
        EXPECT_FLOAT_EQ(background->WorldSize().y, 10.0f) << background->Name();
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(problemLines.empty()) << problemLines.front();
}

TEST_F(HomeTest, SetsListPicturesByFileNameAndAMissingFolderIsEmpty) {
    const std::filesystem::path root = UseOwnAssets();
    // The text file shows that a file which is no picture takes no place in the set.
    for (const char* name : {"b_star.svg", "c_moon.png", "a_heart.svg", "readme.txt"})
        Write(root / "Pictures/Sticker" / name, name == std::string("c_moon.png") ? "not a png" : DOT_SVG);

    LoadDataInResources* data = Create();

    // The unreadable PNG keeps its place, so the pictures after it keep their indexes.
    EXPECT_EQ(
        Names(data->SpritesSticker),
        (std::vector<std::string>{"Pictures/Sticker/a_heart.svg", "Pictures/Sticker/b_star.svg", "<null>"}));
    EXPECT_TRUE(data->GetSprites(0).empty());
    EXPECT_TRUE(data->GetSprites(2).empty());
    EXPECT_TRUE(data->GetSprites(3).empty());
    for (const char* folder : {"Pictures/BG", "Pictures/BoxChat", "Pictures/Alphabet"})
        EXPECT_EQ(CountProblemLines(std::string("LoadDataInResources: no pictures in ") + folder), 1)
            << folder;
    EXPECT_EQ(CountProblemLines("Pictures/Sticker"), 1) << "only the unreadable picture is reported";
}

} // namespace
} // namespace hometest
