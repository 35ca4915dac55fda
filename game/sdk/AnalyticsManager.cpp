/*
 * Holds analytics events back until the service is usable, then sends them, and copies remote
 * settings into the preferences store. Start loads the defaults asset and asks for the
 * dependencies; a good answer runs InitAnalytics, which opens the gate, empties the queue and
 * starts the fetch. Fetching takes two rounds: FetchDataAsync leads to FetchComplete, which calls
 * GetRemoteConfig for a second fetch and activation, and StoreRemoteValues then writes the entries
 * by type. The ready flag is static, so it outlives the object and is reset at both ends of a run.
 */
#include "game/sdk/AnalyticsManager.h"

#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "game/sdk/AppOpenAdManager.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/SDKManager.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/storage/Prefs.h"

namespace KelvaneSDK {
namespace {

using platform::RemoteConfigService;

constexpr double INACTIVITY_TIMEOUT_SECONDS = 30 * 60;

// Minutes counted from the moment analytics became ready, with the suffix of the event name: 2
// gives session_2m.
struct SessionMark {
    float minutes;
    const char* label;
};
constexpr std::array<SessionMark, 6> SESSION_MARKS{{
    {2, "2m"},
    {5, "5m"},
    {10, "10m"},
    {15, "15m"},
    {20, "20m"},
    {30, "30m"},
}};

// Toward zero, held to the 32-bit range (a served 1e12 would not fit, and NaN has no integer).
int TruncateToInt(double value) {
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // The limits are compared as doubles before the cast: 2.9 becomes 2, -2.9 becomes -2, and 1e12
    // is held at 2147483647.
    if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

} // namespace

void AnalyticsManager::Awake() {
    // A new run starts not ready, whatever the last one reached.
    _isReady = false;
}

void AnalyticsManager::Start() {
    _isReady = false;
    _isGetRemoteCollap = false;
    if (!_remoteConfigLoaded) InitRemoteConfigData();
    platform::AnalyticsService::CheckAndFixDependencies(*this, [this](auto status) {
        if (status != platform::AnalyticsService::DependencyStatus::Available) {
            KV_Utils::Log("Could not resolve all analytics dependencies: " +
                              std::string(platform::AnalyticsService::StatusName(status)),
                          LogType::Warning);
            return;
        }
        app = &platform::AnalyticsService::DefaultApp();
        InitAnalytics();
        LogSession();
        // Raised last, so a listener finds IsReady true and the queued events already handed over.
        onAnalyticsInitSuccess.Invoke();
    });
}

void AnalyticsManager::OnDestroy() {
    _isReady = false;
    // The event is static and would otherwise carry this run's listeners into the next.
    onAnalyticsInitSuccess.RemoveAllListeners();
}

void AnalyticsManager::InitRemoteConfigData() {
    // Set before the load, so an asset that fails to load is not tried again and later lookups
    // return null.
    _remoteConfigLoaded = true;
    Vestiary::AssetProblems problems;
    _remoteConfigData = KV_RemoteConfig::Load(KV_RemoteConfig::ASSET_PATH, problems);
    for (const Vestiary::AssetProblem& problem : problems)
        KV_Utils::Log(problem.Line(), LogType::Warning);
    if (!_remoteConfigData) {
        KV_Utils::Log("Remote Config not set", LogType::Warning);
        return;
    }
    // The service answers a key it has not fetched with its in-app default: the asset's.
    std::map<std::string, std::string> defaults;
    // emplace keeps the first of two entries with the same name, the one GetRemoteConfigData also
    // finds.
    for (const RemoteConfigData& entry : _remoteConfigData->Data())
        defaults.emplace(entry.VariableName, entry.DefaultValue);
    RemoteConfigService::SetDefaults(std::move(defaults));
    KV_Utils::Log("Remote Config setup success");
}

const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(std::string_view key) {
    if (!_remoteConfigLoaded) InitRemoteConfigData();
    return _remoteConfigData ? _remoteConfigData->Find(key) : nullptr;
}

void AnalyticsManager::LogEvent(const std::string& name) {
    if (!_isReady) {
        _listTempEventAnalytics.push_back(name);
        return;
    }
    platform::AnalyticsService::LogEvent(name);
    KV_Utils::Log("Log event: " + name);
}

void AnalyticsManager::InitAnalytics() {
    // Comes before the events below: LogEvent puts a name in the queue for as long as this is
    // false.
    _isReady = true;
    SDKManager::AddTrackingEvent("Init_analytics_successfully");
    StartLoggingEventAnalyticsTemp();
    platform::AnalyticsService::SetSessionTimeoutDuration(INACTIVITY_TIMEOUT_SECONDS);
    FetchDataAsync();
}

void AnalyticsManager::StartLoggingEventAnalyticsTemp() {
    // Sent once: nothing is queued any more, and a second pass must not send them again.
    const std::vector<std::string> queued = std::move(_listTempEventAnalytics);
    _listTempEventAnalytics.clear();
    // Walks the local list, so a LogEvent call during the loop cannot disturb it.
    for (const std::string& name : queued)
        SDKManager::AddTrackingEvent(name);
}

void AnalyticsManager::LogSession() {
    for (const SessionMark& mark : SESSION_MARKS)
        StartRoutine(DelayForSession(mark.minutes, mark.label));
}

// sessionName is taken by value because LogSession passes a temporary string, which is gone long
// before the wait ends. The waits run side by side from the same start: 2 minutes is 120 seconds,
// 30 minutes is 1800.
engine::Routine AnalyticsManager::DelayForSession(float minutes, std::string sessionName) {
    co_await engine::WaitForSeconds{minutes * 60};
    SDKManager::AddTrackingEvent("session_" + sessionName);
}

void AnalyticsManager::FetchDataAsync() {
    KV_Utils::Log("Fetching data...");
    RemoteConfigService::FetchAsync(*this, 0, [this] { FetchComplete(); });
}

void AnalyticsManager::FetchComplete() {
    const RemoteConfigService::FetchInfo info = RemoteConfigService::Info();
    switch (info.lastFetchStatus) {
    case RemoteConfigService::LastFetchStatus::Success:
        RemoteConfigService::ActivateAsync(*this, [fetchTime = info.fetchTime](bool) {
            KV_Utils::Log("Remote data loaded and ready (last fetch time " +
                          RemoteConfigService::FormatTime(fetchTime) + ").");
        });
        break;
    case RemoteConfigService::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Throttled)
            KV_Utils::Log("Fetch throttled until " + RemoteConfigService::FormatTime(info.throttledEndTime));
        else
            KV_Utils::Log("Fetch failed for unknown reason");
        break;
    case RemoteConfigService::LastFetchStatus::Pending:
        KV_Utils::Log("Latest Fetch call still pending.");
        break;
    }
    // Reached after success, failure and pending alike, so a failed first fetch still leads on to
    // the second round, which stores the values.
    GetRemoteConfig();
}

void AnalyticsManager::GetRemoteConfig() {
    KV_Utils::Log("==========> Get Remote Config");
    RemoteConfigService::FetchAsync(*this, 0, [this] {
        // The activation result is ignored: StoreRemoteValues runs either way and takes whatever
        // the service answers, which can be the in-app default.
        RemoteConfigService::ActivateAsync(*this, [this](bool) { StoreRemoteValues(); });
    });
}

void AnalyticsManager::StoreRemoteValues() {
    if (!_remoteConfigData) {
        KV_Utils::Log("Remote Config not set", LogType::Warning);
        return;
    }
    for (const RemoteConfigData& entry : _remoteConfigData->Data()) {
        const std::string& name = entry.VariableName;
        switch (entry.Type) {
        case DATA_TYPE::NUMBER:
            platform::Prefs::SetInt(name, TruncateToInt(RemoteConfigService::GetDouble(name)));
            KV_Utils::Log("Remote Config fetch success! variable: " + name +
                          ", value: " + std::to_string(KV_Data::GetIntData(name)) + ", type Number");
            break;
        case DATA_TYPE::BOOLEAN:
            platform::Prefs::SetInt(name, KV_Utils::BoolToInt(RemoteConfigService::GetBoolean(name)));
            KV_Utils::Log("Remote Config fetch success! variable: " + name +
                          ", value: " + (KV_Data::GetBoolData(name) ? "True" : "False") + ", type Boolean");
            // The banner decision waits for this value.
            if (name == "show_collap_ad") {
                // Only a BOOLEAN entry of this name raises the flag; without one
                // CheckShowCollapBanner keeps returning early. The preference is written and the
                // flag raised before the call, because the decision reads both.
                _isGetRemoteCollap = true;
                if (AppOpenAdManager* appOpen = AppOpenAdManager::Instance())
                    appOpen->CheckShowCollapBanner();
            }
            break;
        case DATA_TYPE::STRING:
            platform::Prefs::SetString(name, RemoteConfigService::GetString(name));
            KV_Utils::Log("Remote Config fetch success! variable: " + name +
                          ", value: " + KV_Data::GetStringData(name).value_or("") + ", type String");
            break;
        }
    }
}

} // namespace KelvaneSDK
