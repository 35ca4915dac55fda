#pragma once
// The preference keys of the game. The strings are part of the stored format: never change one, or the
// value saved under it by an earlier version is lost. Booleans are stored as the integers 1 and 0.
// Composite keys are built by plain concatenation:
//   UNLOCK_ITEM + home catalog's CatalogName + picture index   a home picture unlocked (presence only)
//   TAB_ADS + dress-up catalog's CatalogName                    1 once that tab was clicked
#include <string_view>

#include "game/core/SaveKeys.h"

struct GameConst {
    static constexpr std::string_view INDEX_REWARD_ONLINE = "index_reward_online";
    static constexpr std::string_view INDEX_COOLDOWN = "index_coolDown_online";
    static constexpr std::string_view PLAYER_DATA_INDEX = Vestiary::SaveKeys::PLAYER_DATA_INDEX;
    static constexpr std::string_view PLAYER_DATA_CURRENT_EDIT = Vestiary::SaveKeys::PLAYER_DATA_CURRENT_EDIT;
    static constexpr std::string_view ITEM_DATA_CURRENT_EDIT = "item_data_current_index";
    static constexpr std::string_view COUNT_SAVE_PLAYER = Vestiary::SaveKeys::COUNT_SAVE_PLAYER;
    static constexpr std::string_view COUNT_SAVE_ITEM_CREATED = "count_save_item_created";
    static constexpr std::string_view INDEX_BACKGOUND_SELECED = "indexBackGroundSelected";
    static constexpr std::string_view TIMES_PLAY = "Times_play";
    static constexpr std::string_view TUTORIAL_1 = "Tutorial_1";
    static constexpr std::string_view TUTORIDAL_2 = "Tutorial_2";
    static constexpr std::string_view TUTORIDAL_3 = "Tutorial_3";
    static constexpr std::string_view TUTORIDAL_4 = "Tutorial_4";
    static constexpr std::string_view ISTUTORIAL = "Tutorial";
    static constexpr std::string_view COMPLETE_LEVEL = "complete_level";
    static constexpr std::string_view TIMES_CLAIM = "times_claim";
    static constexpr std::string_view TIMES_PIC = "times_pic";
    static constexpr std::string_view TIME_OF_SHUFFLE = "times_of_shuffle";
    static constexpr std::string_view INDEX_ONLINE_REWARD = "index_online_reward";
    static constexpr std::string_view UNLOCK_ITEM = "unlock_item";
    static constexpr std::string_view INDEX_DOLL_IN_HOME = "index_doll_inHome";
    static constexpr std::string_view GAME_LOGIN_AND_PLAY = "game_login_and_play";
    static constexpr std::string_view TAB_ADS = "tab_ads";
    static constexpr std::string_view TIME_ONLINE_REWARD = "time_online_reward";
    static constexpr std::string_view TimeStartLevel = "time_start";
    static constexpr std::string_view TimesWinLevel = Vestiary::SaveKeys::TIMES_WIN_LEVEL;
    static constexpr std::string_view INDEX_DAILY_REWARD = "index_daily_reward";
    static constexpr std::string_view DAYS = "days";
    static constexpr std::string_view IS_CLAIM = "claim";
    static constexpr std::string_view FirstChoice = "firstChoice";
    static constexpr std::string_view ItemCreated = "itemCreated";
};
