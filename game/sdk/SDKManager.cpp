/*
 * Passes event names and ad revenue on to the analytics and attribution services. Awake sets the
 * attribution host before Start turns on ad revenue reporting. The sending methods are static, and
 * the one running total, of interstitials displayed, is kept by KV_Data.
 */
#include "game/sdk/SDKManager.h"

#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/KV_Data.h"
#include "game/sdk/KV_Utils.h"
#include "platform/services/AttributionService.h"
#include "platform/services/GameAnalyticsService.h"

namespace KelvaneSDK {

void SDKManager::Awake() {
    platform::AttributionService::SetHost("", platform::AttributionService::SERVICE_HOST);
}

void SDKManager::Start() {
    platform::GameAnalyticsService::Initialize();
    KV_Utils::Log("Game analytics started");
    platform::AttributionService::StartAdRevenue();
    KV_Utils::Log("Attribution ad revenue started");
}

void SDKManager::AddTrackingEvent(const std::string& name) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name);
}

void SDKManager::PushAFEvent(const std::string& name) {
    // Goes straight to the service, so it needs no living SDKManager.
    platform::AttributionService::SendEvent(name, {});
    KV_Utils::Log("af_sendEvent " + name);
}

void SDKManager::LogAFInterDisplayedTime() {
    const int count = KV_Data::AFInterDisplayedTime() + 1;
    // Stored before the test, so the count advances even when no event is sent: a stored 4 becomes
    // 5 and sends af_inters_displayed_5_times, and the next call stores 6 and sends nothing.
    KV_Data::AFInterDisplayedTime(count);
    if (count == 5 || count == 10 || count == 15)
        PushAFEvent("af_inters_displayed_" + std::to_string(count) + "_times");
}

void SDKManager::LogAFAdRevenue(std::string_view adsNetwork, std::string_view networkType, double revenue,
                                std::string_view currency, const std::map<std::string, std::string>& extra) {
    platform::AttributionService::LogAdRevenue(adsNetwork, networkType, revenue, currency, extra);
    KV_Utils::Log("Log ads revenue: NetworkName: " + std::string(adsNetwork) + " - NetworkType: " +
                  std::string(networkType) + " - Revenue: " + KV_Utils::RevenueText(revenue) +
                  " - Currency: " + std::string(currency) + " - Dictionary: " + KV_Utils::MapText(extra));
}

} // namespace KelvaneSDK
