#pragma once
// Names the SDK layer shares with the game: remote-config keys, attribution events and its own
// preference keys. Stored and reported names: never change one.
#include <string_view>

namespace KelvaneSDK {

struct KV_Config {
    static constexpr std::string_view REMOTE_ADS_INTER_TIME = "ads_interval";
    static constexpr std::string_view REMOTE_RESUME_ADS = "resume_ads";
    static constexpr std::string_view REMOTE_RATING_POPUP = "rating_popup";
    static constexpr std::string_view REMOTE_RATING_LOCATION = "rating_location";
    static constexpr std::string_view AF_INTER_ELIGIBLE = "af_inters_ad_eligible";
    static constexpr std::string_view AF_INTER_API_CALLED = "af_inters_api_called";
    static constexpr std::string_view AF_INTER_DISPLAYED = "af_inters_displayed";
    static constexpr std::string_view AF_REWARD_ELIGIBLE = "af_rewarded_ad_eligible";
    static constexpr std::string_view AF_REWARD_API_CALLED = "af_rewarded_api_called";
    static constexpr std::string_view AF_REWARD_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr std::string_view AF_INTER_DISPLAYED_TIMES = "af_inters_displayed_times";
    static constexpr std::string_view MEDIATION_ENABLE_AD = "mediation_enable_ad";
};

} // namespace KelvaneSDK
