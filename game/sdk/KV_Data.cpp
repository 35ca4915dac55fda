/*
 * Answers typed reads by looking the key up in the AnalyticsManager's remote-config entries and
 * then asking the preferences store, passing the entry's default as the fallback. The SDK's own
 * two keys skip the lookup and go straight to the store with fixed defaults.
 */
#include "game/sdk/KV_Data.h"

#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/KV_Config.h"
#include "game/sdk/KV_Utils.h"
#include "platform/storage/Prefs.h"

namespace KelvaneSDK {
namespace {

const RemoteConfigData* Entry(std::string_view key) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    // A missing manager and an unknown key both end as null, with the same warning.
    const RemoteConfigData* entry = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!entry)
        KV_Utils::Log("Fetching Remote Config Data Key " + std::string(key) + " not found!",
                      LogType::Warning);
    return entry;
}

} // namespace

int KV_Data::GetIntData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry) return 0;
    return platform::Prefs::GetInt(entry->VariableName, entry->DefaultNumber().value_or(0));
}

bool KV_Data::GetBoolData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry) return false;
    // Turned into 1 or 0 because flags are kept as integers: "TRUE" falls back to 1, "yes" to 0.
    const int fallback = KV_Utils::BoolToInt(KV_Utils::StringToBool(entry->DefaultValue));
    return KV_Utils::IntToBool(platform::Prefs::GetInt(entry->VariableName, fallback));
}

std::optional<std::string> KV_Data::GetStringData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    // None tells an unknown key apart from a text that is empty.
    if (!entry) return std::nullopt;
    return platform::Prefs::GetString(entry->VariableName, entry->DefaultValue);
}

int KV_Data::AFInterDisplayedTime() {
    return platform::Prefs::GetInt(KV_Config::AF_INTER_DISPLAYED_TIMES, 0);
}

void KV_Data::AFInterDisplayedTime(int value) {
    platform::Prefs::SetInt(KV_Config::AF_INTER_DISPLAYED_TIMES, value);
}

bool KV_Data::MediationEnableAd() {
    return KV_Utils::IntToBool(platform::Prefs::GetInt(KV_Config::MEDIATION_ENABLE_AD, 1));
}

void KV_Data::MediationEnableAd(bool value) {
    platform::Prefs::SetInt(KV_Config::MEDIATION_ENABLE_AD, KV_Utils::BoolToInt(value));
}

} // namespace KelvaneSDK
