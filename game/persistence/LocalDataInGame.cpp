/*
 * Fills the preference store with start-up values. WriteMissingDefaults walks a fixed table of
 * keys and writes only those the store lacks, so running it again changes nothing already stored.
 * One entry has no constant value and takes the clock minute at the moment of writing.
 */
#include "game/persistence/LocalDataInGame.h"

#include <optional>
#include <string_view>
#include <vector>

#include "game/persistence/GameConst.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

namespace {

// The key is only a view, so it must point at text that outlives the static table, as the
// GameConst literals do.
struct StartupDefault {
    std::string_view key;
    std::optional<int> value; // nullopt: the minute of the local clock
};

// In the order the store sees them written.
const std::vector<StartupDefault>& Defaults() {
    // Built once, on the first call. The order of the rows is the order of the writes.
    static const std::vector<StartupDefault> defaults = {
        {GameConst::TIME_OF_SHUFFLE, 3},
        {GameConst::INDEX_REWARD_ONLINE, 0},
        {GameConst::INDEX_COOLDOWN, 0},
        {GameConst::PLAYER_DATA_INDEX, 0},
        {GameConst::PLAYER_DATA_CURRENT_EDIT, -1},
        {GameConst::ITEM_DATA_CURRENT_EDIT, -1},
        {GameConst::COUNT_SAVE_PLAYER, 0},
        {GameConst::COUNT_SAVE_ITEM_CREATED, 0},
        {GameConst::INDEX_BACKGOUND_SELECED, 1},
        {GameConst::TIMES_PLAY, -1},
        {GameConst::ISTUTORIAL, 0},
        {GameConst::TUTORIAL_1, 0},
        {GameConst::TUTORIDAL_2, 0},
        {GameConst::TUTORIDAL_3, 0},
        {GameConst::TUTORIDAL_4, 0},
        {GameConst::TIMES_CLAIM, 0},
        {GameConst::TIMES_PIC, 0},
        {GameConst::INDEX_ONLINE_REWARD, 0},
        {GameConst::INDEX_DOLL_IN_HOME, 0},
        {GameConst::GAME_LOGIN_AND_PLAY, 0},
        {GameConst::TIME_ONLINE_REWARD, 120},
        {GameConst::TimeStartLevel, 0},
        {GameConst::TimesWinLevel, 0},
        {GameConst::INDEX_DAILY_REWARD, 0},
        {GameConst::DAYS, std::nullopt},
        {GameConst::IS_CLAIM, 0},
        {GameConst::FirstChoice, 0},
        {GameConst::ItemCreated, 0},
    };
    return defaults;
}

} // namespace

void LocalDataInGame::WriteMissingDefaults() {
    for (const StartupDefault& entry : Defaults()) {
        // Presence is tested, not value: a stored 0 or -1 counts as set and stays.
        if (platform::Prefs::HasKey(entry.key)) continue;
        platform::Prefs::SetInt(entry.key, entry.value ? *entry.value : platform::Device::Now().minute);
    }
}
