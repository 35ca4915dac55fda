#pragma once
// The simulated attribution service. Events and ad revenue are recorded in "attribution.jsonl" of the
// data directory, one line each:
//   {"event": "name"}                     an event with an empty value map;
//   {"event": "name", "values": {...}}    one with values, in key order;
//   {"revenue": {"monetization_network": "...", "mediation_network": "...", "revenue": 0.0125,
//                "currency": "USD", "extra": {...}}}
// Main thread only.
#include <map>
#include <string>
#include <string_view>

namespace platform {

class AttributionService {
public:
    // The file of the data directory that records what was sent.
    static constexpr std::string_view LOG_FILE = "attribution.jsonl";

    // The service's standard endpoint, which the game passes to SetHost with an empty prefix.
    static constexpr std::string_view SERVICE_HOST = "attribution.vestiary.invalid";

    static void SetHost(std::string_view prefix, std::string_view host);
    static std::string Host(); // prefix and host as set, "" before SetHost

    static void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);

    // The ad-revenue module.
    static void StartAdRevenue();
    static void LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                             double revenue, std::string_view currency,
                             const std::map<std::string, std::string>& extra);
};

} // namespace platform
