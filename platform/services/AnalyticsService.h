#pragma once
// The simulated analytics service. Its behaviour comes from the simulation settings, read when it acts:
//   "analytics"  "ok" (default) or "unavailable": the answer of the dependency check.
// Events are recorded in "analytics.jsonl" of the data directory, one line each:
//   {"event": "name"}  or  {"event": "name", "params": {"p1": "text", "p2": 0.5}}  (parameters in call
//   order).
// Asynchronous answers arrive on the main thread in the caller's next delayed-call pass (Invoke, so they
// also reach an inactive caller, and never one that has been destroyed). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Component;
}

namespace platform {

class AnalyticsService {
public:
    // The file of the data directory that records what was sent.
    static constexpr std::string_view LOG_FILE = "analytics.jsonl";

    enum class DependencyStatus { Available, Unavailable };
    static std::string_view StatusName(DependencyStatus status);

    // The handle the service gives once its dependencies are in place.
    struct App {
        std::string name;
    };

    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    // Checks and fixes what the service needs; done hears the outcome.
    static void CheckAndFixDependencies(engine::Component& caller,
                                        std::function<void(DependencyStatus)> done);
    static const App& DefaultApp();

    // Recording is up to the caller's readiness: the service writes whatever it is given.
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    // How long without activity ends a session. The simulation only keeps the figure.
    static void SetSessionTimeoutDuration(double seconds);
    static double SessionTimeoutDuration();
};

} // namespace platform
