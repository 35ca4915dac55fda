/*
 * Keeps three sets of text values, defaults, fetched and active, and answers typed reads from
 * them. A fetch fills the fetched set, activation moves it over the active set and writes that to
 * disk, and Lookup tries active before defaults. The state is reached through Current, which
 * starts afresh when the data directory changes. Defaults have to be set before a fetch, since
 * their keys decide what is fetched.
 */
#include "platform/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonFile.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view ACTIVE_FILE = "remote_config.json";
constexpr double THROTTLE_SECONDS = 60 * 60;

struct State {
    std::filesystem::path dataDirectory; // the state below belongs to this directory's launches
    Values defaults;
    // An empty map differs from none: a fetch that served no key still counts as waiting, and
    // activating it empties the active values.
    std::optional<Values> fetched; // waiting for activation
    Values active;
    RemoteConfigService::FetchInfo info;
};

// A file that yields no JSON leaves the active set empty, and members that are not strings are
// skipped, so {"a": "1", "b": 2} loads only a.
void LoadActive(State& state) {
    state.active.clear();
    std::optional<std::filesystem::path> file = Files::DataPath(ACTIVE_FILE);
    if (!file) return;
    std::optional<nlohmann::ordered_json> json = Json::ReadFile(*file);
    if (!json) return;
    if (!json->is_object()) {
        engine::Debug::LogWarning("Remote config: " + file->string() + " is not an object; ignored");
        return;
    }
    for (const auto& [key, value] : json->items())
        if (value.is_string()) state.active[key] = value.get<std::string>();
}

void SaveActive(const State& state) {
    std::optional<std::filesystem::path> file = Files::DataPath(ACTIVE_FILE);
    if (!file) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : state.active)
        json[key] = value;
    Json::WriteFile(*file, json);
}

// Tests and restarts move the data directory; a directory's service state starts from its stored file.
State& Current() {
    static State state;
    // A changed directory resets the defaults too, so SetDefaults has to be called again after a
    // move.
    if (state.dataDirectory != DataDirectory()) {
        state = State{};
        state.dataDirectory = DataDirectory();
        LoadActive(state);
    }
    return state;
}

std::optional<std::string> Lookup(std::string_view key) {
    const State& state = Current();
    if (auto found = state.active.find(key); found != state.active.end()) return found->second;
    if (auto found = state.defaults.find(key); found != state.defaults.end()) return found->second;
    return std::nullopt;
}

} // namespace

// Replaces the whole set: a key missing from the new defaults loses its old one.
void RemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults) {
    Values& values = Current().defaults;
    values.clear();
    for (auto& [key, value] : defaults)
        values.emplace(key, std::move(value));
}

void RemoteConfigService::FetchAsync(engine::Component& caller, double /*cacheAgeSeconds*/,
                                     std::function<void()> done) {
    State& state = Current();
    // Without a connection no fetch reaches the service, whatever it would have answered.
    const std::string outcome =
        Device::IsNetworkReachable() ? SimSettings::Get("remote.fetch", "ok") : std::string("fail");
    if (outcome == "ok") {
        Values served;
        for (const auto& [key, value] : state.defaults)
            if (auto sim = SimSettings::Get("remote." + key)) served[key] = *sim;
        state.fetched = std::move(served);
        state.info.lastFetchStatus = LastFetchStatus::Success;
        state.info.lastFetchFailureReason = FetchFailureReason::None;
        state.info.fetchTime = Device::NowSeconds();
    } else if (outcome == "pending") {
        // Neither this outcome nor a failure touches the fetched values, so those of an earlier
        // success can still be activated.
        state.info.lastFetchStatus = LastFetchStatus::Pending;
        state.info.lastFetchFailureReason = FetchFailureReason::None;
    } else {
        state.info.lastFetchStatus = LastFetchStatus::Failure;
        const bool throttled = outcome == "throttled";
        state.info.lastFetchFailureReason =
            throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        if (throttled) state.info.throttledEndTime = Device::NowSeconds() + THROTTLE_SECONDS;
    }
    // The state above has already changed when this returns; only done is put off.
    caller.Invoke("RemoteConfigFetch", 0, std::move(done));
}

void RemoteConfigService::ActivateAsync(engine::Component& caller, std::function<void(bool)> done) {
    State& state = Current();
    const bool activated = state.fetched.has_value();
    if (activated) {
        // The fetched set replaces the active one whole: with a and b active and only b served, a
        // reads as its default again.
        state.active = std::move(*state.fetched);
        // Emptied so that a second activation without a new fetch reports false.
        state.fetched.reset();
        SaveActive(state);
    }
    caller.Invoke("RemoteConfigActivate", 0, [activated, done = std::move(done)] { done(activated); });
}

RemoteConfigService::FetchInfo RemoteConfigService::Info() {
    return Current().info;
}

double RemoteConfigService::GetDouble(std::string_view key) {
    const std::string text = Lookup(key).value_or("");
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number: "30" gives 30, while "30s", "" and "inf" give 0.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
    return value;
}

bool RemoteConfigService::GetBoolean(std::string_view key) {
    std::string text = Lookup(key).value_or("");
    // tolower needs a value in the range of unsigned char, hence the parameter type; "TRUE" reads
    // as true, "yes" as false.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "1";
}

std::string RemoteConfigService::GetString(std::string_view key) {
    return Lookup(key).value_or("");
}

std::string RemoteConfigService::FormatTime(double localSeconds) {
    // The seconds count a local calendar with no zone applied, which is what gmtime reads back.
    const std::time_t whole = static_cast<std::time_t>(std::floor(localSeconds));
    // floor keeps times before 1970 in the right second: -0.5 becomes -1, which is 1969-12-31
    // 23:59:59, where a plain cast would give 0.
    std::tm parts{};
    if (!::gmtime_r(&whole, &parts)) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

} // namespace platform
