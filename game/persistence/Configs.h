#pragma once
// The preference keys of the doll core and the SDK glue that are not in GameConst.
//   PREFIX_DATA_UNLOCK + catalog asset name   the catalog's unlock record (UnlockData.h), a string
#include <string_view>

namespace Vestiary {

struct Configs {
    static constexpr std::string_view PREFIX_DATA_UNLOCK = "Unlock_";
    static constexpr std::string_view LANGUAGE_ID = "_language";
    static constexpr std::string_view IS_CLICK_DRESS = "_clickDress";
    static constexpr std::string_view CURRENT_AOA = "currentAOA";
    static constexpr std::string_view IS_FIRST_SHOW_COLLAP = "isFirstShowCollap";
};

} // namespace Vestiary
