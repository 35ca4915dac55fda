#pragma once
// SDKManager: the game's entry to analytics and attribution events and ad revenue. At creation it points
// the attribution service at its host; on the first frame it starts the game analytics service and the
// attribution ad-revenue module.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

namespace KelvaneSDK {

class SDKManager : public engine::KV_Singleton<SDKManager> {
public:
    // An analytics event by name (queued until analytics is ready). Dropped once the manager is gone.
    static void AddTrackingEvent(const std::string& name);
    // An attribution event with no values; logs "af_sendEvent <name>".
    static void PushAFEvent(const std::string& name);
    // One more interstitial opened over the app's life; the 5th, 10th and 15th send their own event.
    static void LogAFInterDisplayedTime();
    static void LogAFAdRevenue(std::string_view adsNetwork, std::string_view networkType, double revenue,
                               std::string_view currency, const std::map<std::string, std::string>& extra);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace KelvaneSDK
