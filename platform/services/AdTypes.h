#pragma once
// What the simulated ad mediation SDK hands its listeners (which ad, impression records, errors), banner
// placement, and the listener lists themselves.
#include <string>

#include "engine/ui/UIEvent.h"

namespace platform {

// Listeners run in the order they were added; a listener may add or remove listeners while it runs.
template <class... Args> using AdEvent = engine::UIEvent<Args...>;

// Which ad an event is about.
struct AdInfo {
    std::string adNetwork;    // the network that served it
    std::string instanceName; // the network instance
    std::string instanceId;
    std::string adUnit; // "interstitial", "rewarded_video" or "banner"
    std::string networkType;
};

// One paid impression, raised for every ad that was shown.
struct AdImpression : AdInfo {
    double revenue = 0; // in US dollars
};

struct AdError {
    int code = 0;
    std::string description;
};

enum class AdBannerPosition { Top = 1, Bottom = 2 };

struct AdBannerSize {
    bool smart = true;    // as wide as the screen, height from the screen
    bool adaptive = true; // height chosen for the width
};

} // namespace platform
