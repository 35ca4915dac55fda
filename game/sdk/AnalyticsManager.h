#pragma once
// AnalyticsManager: analytics events by name and the remote configuration, for the whole game.
//
// First frame: load the defaults asset, then ask the analytics service for its dependencies. Once they
// are in place the manager is ready for the rest of the run: "Init_analytics_successfully" goes out,
// then every event logged before (in order), the session timers start and the remote values are fetched
// and mirrored into the preferences store, where KV_Data reads them. When the service is unavailable
// it never becomes ready: events stay queued and remote values keep their stored or default values.
// Service answers arrive through this object's delayed calls, so none reaches a destroyed manager.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/ui/UIEvent.h"
#include "game/sdk/KV_RemoteConfig.h"
#include "platform/services/AnalyticsService.h"

namespace KelvaneSDK {

class AnalyticsManager : public engine::KV_Singleton<AnalyticsManager> {
public:
    // The service's application, once its dependencies are available.
    const platform::AnalyticsService::App* app = nullptr;

    // From the moment the service is usable; false again only for a new run.
    static bool IsReady() { return _isReady; }
    // Raised once, when the manager becomes ready. Listeners last as long as the manager: a new run
    // starts with none, so each subscriber adds itself again when it is created.
    static inline engine::UIEvent<> onAnalyticsInitSuccess;
    // The fetched "show_collap_ad" has been stored in this run.
    bool IsGetRemoteCollap() const { return _isGetRemoteCollap; }

    // Sends the event now when ready (with a debug line), else queues it for the moment the service is.
    void LogEvent(const std::string& name);
    // The first defaults entry named key exactly; none when there is no such entry or no defaults asset.
    // The asset is loaded here when a reader comes before the first frame.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key);
    // Runs the fetch sequence again.
    void FetchRemoteData() { FetchDataAsync(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitRemoteConfigData();
    void InitAnalytics();
    void StartLoggingEventAnalyticsTemp();
    void LogSession();
    engine::Routine DelayForSession(float minutes, std::string sessionName);
    void FetchDataAsync();
    void FetchComplete();
    void GetRemoteConfig();
    void StoreRemoteValues();

    static inline bool _isReady = false;
    bool _isGetRemoteCollap = false;
    std::vector<std::string> _listTempEventAnalytics;
    bool _remoteConfigLoaded = false;
    std::optional<KV_RemoteConfig> _remoteConfigData;
};

} // namespace KelvaneSDK
