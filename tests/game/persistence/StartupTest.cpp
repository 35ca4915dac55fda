/*
 * Pins down what a LocalDataInGame component writes to the preferences on a first start and what
 * it leaves alone on a later one. StartGame plays one launch by swapping the scene and adding the
 * component; the preferences outlive the swap, so a second call acts as a restart. The simulated
 * clock has to be set before StartGame, because the stored days value is the clock's minute.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "game/persistence/LocalDataInGame.h"

namespace {

using namespace persistencetest;
using platform::Prefs;

struct KeyDefault {
    const char* key;
    int value;
};

// Every start-up key with its first-run value; "days" is checked on its own.
const std::vector<KeyDefault> kDefaults = {
    {"times_of_shuffle", 3},
    {"index_reward_online", 0},
    {"index_coolDown_online", 0},
    {"player_data_index", 0},
    {"player_data_current_index", -1},
    {"item_data_current_index", -1},
    {"count_save_player", 0},
    {"count_save_item_created", 0},
    {"indexBackGroundSelected", 1},
    {"Times_play", -1},
    {"Tutorial", 0},
    {"Tutorial_1", 0},
    {"Tutorial_2", 0},
    {"Tutorial_3", 0},
    {"Tutorial_4", 0},
    {"times_claim", 0},
    {"times_pic", 0},
    {"index_online_reward", 0},
    {"index_doll_inHome", 0},
    {"game_login_and_play", 0},
    {"time_online_reward", 120},
    {"time_start", 0},
    {"time_win_and_start", 0},
    {"index_daily_reward", 0},
    {"claim", 0},
    {"firstChoice", 0},
    {"itemCreated", 0},
};

class StartupTest : public PersistenceTest {
protected:
    void StartGame() {
        // Without this reset, the assignment below would build the new Scene while the old one is
        // still alive.
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        // No frame is run afterwards, so the tests count on the keys being written while the
        // component is added.
        engine::GameObject::Create("LocalDataInGame")->AddComponent<LocalDataInGame>();
    }
};

TEST_F(StartupTest, FirstStartWritesEveryDefaultAndNothingElse) {
    platform::SimSettings::Set("clock", "2024-03-05T14:37:09");
    StartGame();
    for (const KeyDefault& expected : kDefaults) {
        EXPECT_TRUE(Prefs::HasKey(expected.key)) << expected.key;
        // The fallback 999 is nobody's default, so a missing key cannot pass for a written one.
        EXPECT_EQ(Prefs::GetInt(expected.key, 999), expected.value) << expected.key;
    }
    EXPECT_EQ(Prefs::GetInt("days", -1), 37);
    // The pass writes its 28 keys and no other: not the counters and flags that later code creates.
    EXPECT_EQ(Prefs::All().size(), kDefaults.size() + 1);
    for (const char* absent : {"complete_level", "_language", "_clickDress", "currentAOA", "Unlock_Dress"})
        EXPECT_FALSE(Prefs::HasKey(absent)) << absent;
}

TEST_F(StartupTest, SecondStartKeepsEveryStoredValue) {
    platform::SimSettings::Set("clock", "2024-03-05T14:37:09");
    StartGame();
    // Zero differs from the default 3: a pass that took a stored zero for a missing value would
    // put 3 back.
    Prefs::SetInt("times_of_shuffle", 0);
    Prefs::SetInt("player_data_index", 7);
    Prefs::SetInt("Times_play", 4);
    Prefs::DeleteKey("claim"); // a key lost since is written again

    // The minute is now 2, so a rewritten days would read 2 instead of 37.
    platform::SimSettings::Set("clock", "2024-03-06T09:02:00");
    StartGame();
    EXPECT_EQ(Prefs::GetInt("times_of_shuffle", -9), 0);
    EXPECT_EQ(Prefs::GetInt("player_data_index"), 7);
    EXPECT_EQ(Prefs::GetInt("Times_play"), 4);
    EXPECT_EQ(Prefs::GetInt("days"), 37) << "days is written on the first start only";
    EXPECT_EQ(Prefs::GetInt("claim", -9), 0);
    EXPECT_EQ(Prefs::GetInt("time_online_reward"), 120);
}

} // namespace
