#include "platform/services/AdSettings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

namespace platform::AdSettings {
namespace {

Fill Read(std::string_view key, bool allowShowFail, bool allowCloseFirst) {
    const std::optional<std::string> value = SimSettings::Get(key);
    if (!value || *value == "fill") return Fill::Fill;
    if (*value == "nofill") return Fill::NoFill;
    if (allowShowFail && *value == "showfail") return Fill::ShowFail;
    if (allowCloseFirst && *value == "close-first") return Fill::CloseFirst;
    engine::Debug::LogWarning("Ads (simulated): unknown " + std::string(key) + " \"" + *value +
                              "\"; serving ads as with fill");
    return Fill::Fill;
}

} // namespace

Fill Interstitial() {
    return Read("ads.interstitial", true, false);
}

Fill Rewarded() {
    return Read("ads.rewarded", true, true);
}

Fill Banner() {
    return Read("ads.banner", false, false);
}

float Duration() {
    const float fallback = Device::IsHeadless() ? 1.0f : 3.0f;
    const std::optional<std::string> value = SimSettings::Get("ads.duration");
    if (!value) return fallback;
    float seconds = 0;
    const char* end = value->data() + value->size();
    auto [last, error] = std::from_chars(value->data(), end, seconds);
    if (error != std::errc() || last != end || !std::isfinite(seconds) || seconds < 0) {
        engine::Debug::LogWarning("Ads (simulated): ads.duration \"" + *value +
                                  "\" is not a number of seconds; using " + std::to_string(fallback));
        return fallback;
    }
    return seconds;
}

} // namespace platform::AdSettings
