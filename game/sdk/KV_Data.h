#pragma once
// Reads of the remote values mirrored in the preferences store, and the SDK's own preference keys.
// A remote value is read under its defaults-asset entry: the stored value when one was ever stored,
// else the entry's default. A key without an entry (or with no defaults asset at all) logs the warning
// "Fetching Remote Config Data Key <key> not found!" and reads as 0, false or none.
#include <optional>
#include <string>
#include <string_view>

namespace KelvaneSDK {

struct KV_Data {
    static int GetIntData(std::string_view key);
    // True only when the stored (or default) integer is exactly 1.
    static bool GetBoolData(std::string_view key);
    static std::optional<std::string> GetStringData(std::string_view key);

    // "af_inters_displayed_times": interstitials opened over the app's life (default 0).
    static int AFInterDisplayedTime();
    static void AFInterDisplayedTime(int value);
    // "mediation_enable_ad": stored as 1 or 0 (default 1).
    static bool MediationEnableAd();
    static void MediationEnableAd(bool value);
};

} // namespace KelvaneSDK
