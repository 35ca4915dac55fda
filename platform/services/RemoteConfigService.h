#pragma once
// The simulated remote configuration service. Its behaviour comes from the simulation settings, read
// when a fetch acts:
//   "remote.fetch"  "ok" (default), "fail", "throttled" or "pending": how every fetch ends while the
//                   "network" is on; with it off every fetch fails (for an unknown reason);
//   "remote.KEY"    the value served for KEY. A key without one has no fetched value, so it reads as its
//                   default (SetDefaults), or as 0, false or "" without one.
// A successful fetch takes the served values of every key that has a default; Activate makes the last
// fetched values the active ones. Active values are the service's own storage: they are kept in
// "remote_config.json" of the data directory, so a later launch that cannot fetch still reads the values
// it last activated. Answers arrive on the main thread in the caller's next delayed-call pass (Invoke:
// never to a destroyed caller). Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace platform {

class RemoteConfigService {
public:
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { None, Throttled, Error };
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
        double throttledEndTime = 0; // local seconds since 1970 (Device::NowSeconds)
        double fetchTime = 0;        // of the last successful fetch; 0 before one
    };

    // The in-app value of each key, as text ("30", "true", "some text").
    static void SetDefaults(std::map<std::string, std::string> defaults);

    // cacheAgeSeconds 0 always asks the service; the simulation never serves from a cache.
    static void FetchAsync(engine::Component& caller, double cacheAgeSeconds, std::function<void()> done);
    // done(true) when fetched values were waiting and are now active.
    static void ActivateAsync(engine::Component& caller, std::function<void(bool activated)> done);
    static FetchInfo Info();

    // The active value of key, else its default. A text that is no number reads as 0 ("2.9" reads 2.9);
    // "true" and "1", in any letter case, read as true.
    static double GetDouble(std::string_view key);
    static bool GetBoolean(std::string_view key);
    static std::string GetString(std::string_view key);

    // "YYYY-MM-DD HH:MM:SS" for the times of FetchInfo.
    static std::string FormatTime(double localSeconds);
};

} // namespace platform
