/*
 * Records attribution events and ad revenue as JSON lines through ServiceLog, with TextMap
 * encoding the string maps for both. The host is kept in one process-wide string that is logged
 * and handed back, but it plays no part in what is recorded. The calls don't depend on one
 * another's order.
 */
#include "platform/services/AttributionService.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/services/ServiceLog.h"

namespace platform {
namespace {

std::string g_host;

// Values are encoded by Text while keys are passed on as they are. The map's own order decides the
// output: keys added as "b", "a" come out as "a", "b".
std::string TextMap(const std::map<std::string, std::string>& values) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [key, value] : values)
        members.emplace_back(key, ServiceLog::Text(value));
    return ServiceLog::Object(members);
}

} // namespace

void AttributionService::SetHost(std::string_view prefix, std::string_view newHost) {
    // Joined with no separator, so "ab" and "cd" give "abcd"; a prefix has to bring its own dot. A
    // later call replaces the whole host.
    g_host = std::string(prefix) + std::string(newHost);
    engine::Debug::Log("Attribution: host " + g_host);
}

std::string AttributionService::Host() {
    return g_host;
}

void AttributionService::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    std::vector<std::pair<std::string, std::string>> members{{"event", ServiceLog::Text(name)}};
    // An empty map leaves the member out, whereas LogAdRevenue writes "extra" even when it is
    // empty.
    if (!values.empty()) members.emplace_back("values", TextMap(values));
    ServiceLog::AppendLine(LOG_FILE, ServiceLog::Object(members));
}

// Sets no state, so LogAdRevenue records with or without this call.
void AttributionService::StartAdRevenue() {
    engine::Debug::Log("Attribution: ad revenue module started");
}

void AttributionService::LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                                      double revenue, std::string_view currency,
                                      const std::map<std::string, std::string>& extra) {
    // Encoded first and then nested unquoted below; the outer "revenue" is this object, the inner
    // one the amount.
    const std::string details =
        ServiceLog::Object({{"monetization_network", ServiceLog::Text(monetizationNetwork)},
                            {"mediation_network", ServiceLog::Text(mediationNetwork)},
                            {"revenue", ServiceLog::Number(revenue)},
                            {"currency", ServiceLog::Text(currency)},
                            {"extra", TextMap(extra)}});
    ServiceLog::AppendLine(LOG_FILE, ServiceLog::Object({{"revenue", details}}));
}

} // namespace platform
