/*
 * Turns the text of the simulation settings into a Fill or a number of seconds. The four fill
 * functions share Read and differ in their key and in the values they allow. Nothing is cached, so
 * each call sees the current setting, and text that can't be used ends in a warning and a default,
 * not in an error for the caller.
 */
#include "platform/services/AdSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

namespace platform::AdSettings {
namespace {

struct Named {
    std::string_view name;
    Fill fill;
};
// Fill::Fill has no row because Read handles "fill" and a missing setting before it searches.
constexpr Named NAMES[] = {{"nofill", Fill::NoFill},
                           {"showfail", Fill::ShowFail},
                           {"close-first", Fill::CloseFirst},
                           {"late", Fill::Late}};

// `allowed` are the values beyond fill that this key knows.
Fill Read(std::string_view key, std::initializer_list<Fill> allowed) {
    const std::optional<std::string> value = SimSettings::Get(key);
    if (!value || *value == "fill") return Fill::Fill;
    // Both tests must pass: "late" is in the table, but under "ads.banner" it isn't allowed, so it
    // ends in the warning and Fill::Fill.
    for (const Named& named : NAMES)
        if (named.name == *value && std::find(allowed.begin(), allowed.end(), named.fill) != allowed.end())
            return named.fill;
    engine::Debug::LogWarning("Ads (simulated): unknown " + std::string(key) + " \"" + *value +
                              "\"; serving ads as with fill");
    return Fill::Fill;
}

} // namespace

Fill Interstitial() {
    return Read("ads.interstitial", {Fill::NoFill, Fill::ShowFail});
}

Fill Rewarded() {
    return Read("ads.rewarded", {Fill::NoFill, Fill::ShowFail, Fill::CloseFirst});
}

Fill Banner() {
    return Read("ads.banner", {Fill::NoFill});
}

Fill AppOpen() {
    return Read("ads.appopen", {Fill::NoFill, Fill::Late});
}

float Duration() {
    const float fallback = Device::IsHeadless() ? 1.0f : 3.0f;
    const std::optional<std::string> value = SimSettings::Get("ads.duration");
    if (!value) return fallback;
    float seconds = 0;
    const char* end = value->data() + value->size();
    auto [last, error] = std::from_chars(value->data(), end, seconds);
    // The last != end test refuses trailing text: "2.5s" parses as 2.5 but stops at the s, so the
    // fallback is used. from_chars also accepts "inf" and "nan", hence the isfinite test. Zero
    // passes.
    if (error != std::errc() || last != end || !std::isfinite(seconds) || seconds < 0) {
        engine::Debug::LogWarning("Ads (simulated): ads.duration \"" + *value +
                                  "\" is not a number of seconds; using " + std::to_string(fallback));
        return fallback;
    }
    return seconds;
}

} // namespace platform::AdSettings
