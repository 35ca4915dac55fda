#pragma once
// The preference keys a doll save reads and moves. They belong with the other keys (GameConst, which
// takes them from here); they are named here because the save lives in the doll core, below the store.
#include <string_view>

namespace Vestiary::SaveKeys {

inline constexpr std::string_view PLAYER_DATA_INDEX = "player_data_index"; // the next new doll's id
inline constexpr std::string_view PLAYER_DATA_CURRENT_EDIT = "player_data_current_index"; // -1: a new doll
inline constexpr std::string_view COUNT_SAVE_PLAYER = "count_save_player";
inline constexpr std::string_view TIMES_WIN_LEVEL = "time_win_and_start"; // new dolls saved

} // namespace Vestiary::SaveKeys
