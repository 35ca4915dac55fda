#pragma once
// The paid impressions of the app-open and banner ad network, as AppOpenAdManager and AdNetworkBanner both
// report them: "ad_impression" to analytics with six parameters (platform, source, source id, format,
// value, currency, in that order) and the revenue to attribution. Attribution hears at once; analytics
// hears at once when it is ready, else the impression is offered again after 2, 4, 8 ... seconds of game
// time (2, 6, 14 ... after the payment) until it is, by a routine of the reporting component.
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/services/AdNetworkTypes.h"
#include "platform/services/AnalyticsService.h"

namespace engine {
class Component;
}

namespace AdNetworkImpression {

using Parameters = std::vector<platform::AnalyticsService::Parameter>;

inline constexpr std::string_view AD_PLATFORM = "AdNetwork";
inline constexpr std::string_view FORMAT_OPEN_ADS = "Open Ads";
inline constexpr std::string_view FORMAT_COLLAPSIBLE = "Collapsible";
// The attribution service's name for this ad network (its mediation-network value 1).
inline constexpr std::string_view ATTRIBUTION_MEDIATION_NETWORK = "1";
inline constexpr float FIRST_RESEND_DELAY = 2;

// The paid value in units of its currency.
double Value(const platform::PaidValue& paid);

Parameters Build(const platform::PaidValue& paid, const platform::AdSource& source, std::string_view format);

// Reports one impression; reporter owns the resend routine, so it dies with it. False (with a log line)
// when the impression could not be reported and was dropped.
bool LogAdImpression(engine::Component& reporter, const platform::PaidValue& paid,
                     const platform::AdSource& source, std::string_view format);

// Waits delay seconds of game time, then logs the impression if analytics is ready, else waits twice as long.
engine::Routine SendAnalyticsImpression(Parameters parameters, float delay);

} // namespace AdNetworkImpression
