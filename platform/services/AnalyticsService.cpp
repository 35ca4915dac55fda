/*
 * Encodes events as JSON objects and appends them to the log through ServiceLog, answers the
 * dependency check from a setting, and keeps the session timeout in one variable shared by the
 * whole process. LogEvent doesn't look at the outcome of the dependency check.
 */
#include "platform/services/AnalyticsService.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "platform/device/SimSettings.h"
#include "platform/services/ServiceLog.h"

namespace platform {
namespace {

double g_sessionTimeout = 30 * 60; // the service's own default

// Tests the variant's alternatives in turn; once text and whole number are ruled out, double is
// what remains for std::get.
std::string ParameterValue(const AnalyticsService::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return ServiceLog::Text(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&parameter.value)) return ServiceLog::Number(*whole);
    return ServiceLog::Number(std::get<double>(parameter.value));
}

} // namespace

std::string_view AnalyticsService::StatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

void AnalyticsService::CheckAndFixDependencies(engine::Component& caller,
                                               std::function<void(DependencyStatus)> done) {
    // The setting is read now, not when done runs, so a change in between has no effect on this
    // answer. A value other than "unavailable", a typo included, counts as Available.
    const DependencyStatus status = SimSettings::Get("analytics", "ok") == "unavailable"
                                        ? DependencyStatus::Unavailable
                                        : DependencyStatus::Available;
    caller.Invoke("AnalyticsDependencies", 0, [status, done = std::move(done)] { done(status); });
}

const AnalyticsService::App& AnalyticsService::DefaultApp() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const App app{"[DEFAULT]"};
    return app;
}

void AnalyticsService::LogEvent(std::string_view name) {
    ServiceLog::AppendLine(LOG_FILE, ServiceLog::Object({{"event", ServiceLog::Text(name)}}));
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // A vector keeps the parameters in call order, where a map would sort them by name.
    std::vector<std::pair<std::string, std::string>> values;
    for (const Parameter& parameter : parameters)
        values.emplace_back(parameter.name, ParameterValue(parameter));
    // The inner object is already encoded, so it isn't passed through Text. An empty list still
    // adds a "params" member, unlike the overload without parameters.
    ServiceLog::AppendLine(LOG_FILE, ServiceLog::Object({{"event", ServiceLog::Text(name)},
                                                         {"params", ServiceLog::Object(values)}}));
}

void AnalyticsService::SetSessionTimeoutDuration(double seconds) {
    g_sessionTimeout = seconds;
    // The cast cuts off the fraction for the log line alone: 90.7 is logged as 90 but stored as
    // 90.7.
    engine::Debug::Log("Analytics: session timeout " + std::to_string(static_cast<long long>(seconds)) +
                       " s");
}

double AnalyticsService::SessionTimeoutDuration() {
    return g_sessionTimeout;
}

} // namespace platform
