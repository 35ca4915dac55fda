/*
 * Turns one paid ad event into an analytics event and a revenue report for attribution.
 * LogAdImpression builds the parameter list once and both reports draw on it, so they describe the
 * same payment. When analytics is not ready, the list moves into a routine that waits and tries
 * again, while attribution is told within the same call.
 */
#include "game/sdk/AdNetworkImpression.h"

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Component.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/KV_Utils.h"
#include "platform/services/AttributionService.h"

namespace AdNetworkImpression {
namespace {

constexpr std::string_view EVENT = "ad_impression";
constexpr double MICROS_PER_UNIT = 1e6;

// Attribution takes its extras as text, so a double goes through RevenueText and an integer
// through to_string. std::get throws if the value is neither of these nor a string, and
// LogAdImpression catches that.
std::string Text(const decltype(platform::AnalyticsService::Parameter::value)& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<double>(&value)) return KelvaneSDK::KV_Utils::RevenueText(*number);
    return std::to_string(std::get<std::int64_t>(value));
}

} // namespace

double Value(const platform::PaidValue& paid) {
    // A payment of 1,250,000 micros gives 1.25.
    return static_cast<double>(paid.micros) / MICROS_PER_UNIT;
}

Parameters Build(const platform::PaidValue& paid, const platform::AdSource& source, std::string_view format) {
    return {
        {"ad_platform", std::string(AD_PLATFORM)},
        {"ad_source", source.name},
        {"ad_unit_name", source.id},
        {"ad_format", std::string(format)},
        {"value", Value(paid)},
        {"currency", paid.currencyCode},
    };
}

bool LogAdImpression(engine::Component& reporter, const platform::PaidValue& paid,
                     const platform::AdSource& source, std::string_view format) {
    // Nothing of a paid impression is worth a crash: a failure drops this one impression.
    try {
        Parameters parameters = Build(paid, source, format);
        // Must be filled before the analytics branch, which may move the parameters away.
        std::map<std::string, std::string> extras;
        for (const auto& parameter : parameters)
            extras[parameter.name] = Text(parameter.value);
        if (KelvaneSDK::AnalyticsManager::IsReady())
            platform::AnalyticsService::LogEvent(EVENT, parameters);
        else
            reporter.StartRoutine(SendAnalyticsImpression(std::move(parameters), FIRST_RESEND_DELAY));
        platform::AttributionService::LogAdRevenue(source.name, ATTRIBUTION_MEDIATION_NETWORK, Value(paid),
                                                   paid.currencyCode, extras);
        return true;
    } catch (const std::exception& error) {
        KelvaneSDK::KV_Utils::Log(std::string("ad impression dropped: ") + error.what(),
                                  KelvaneSDK::LogType::Warning);
        return false;
    }
}

// Takes the parameters by value so that they live in the routine's frame after the caller has
// returned. The delay doubles only after a check that found analytics not ready, and the number of
// tries has no limit.
engine::Routine SendAnalyticsImpression(Parameters parameters, float delay) {
    for (;; delay *= 2) {
        co_await engine::WaitForSeconds{delay};
        if (KelvaneSDK::AnalyticsManager::IsReady()) {
            platform::AnalyticsService::LogEvent(EVENT, parameters);
            co_return;
        }
    }
}

} // namespace AdNetworkImpression
