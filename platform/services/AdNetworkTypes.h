#pragma once
// What the simulated app-open and banner ad network hands the game: adapter statuses at start-up, the
// request a load is made with, the paid value of an impression, the ad source that served an ad, banner
// sizes and the app's foreground state. Errors are AdError and positions AdBannerPosition (AdTypes.h).
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/AdTypes.h"

namespace platform {

struct AdapterStatus {
    bool ready = false;
    std::string description;
    int latencyMillis = 0;
};

// The adapters by name, as the network reports them when it has initialised.
using AdapterStatuses = std::map<std::string, AdapterStatus>;

struct AdRequest {
    // Extra key-value pairs; the network reads "collapsible" ("top" or "bottom") to serve a banner in its
    // collapsible form, and passes every other pair on untouched.
    std::map<std::string, std::string> extras;
};

// What an impression earned.
struct PaidValue {
    std::int64_t micros = 0; // millionths of a unit of currencyCode
    std::string currencyCode;
};

// The ad source (the adapter's network) that served a loaded ad.
struct AdSource {
    std::string id;
    std::string name;
};

enum class AppState { Foreground, Background };

// A banner's size in canvas units of the 720 x 1280 reference.
struct AdSize {
    static constexpr float FULL_WIDTH = 0; // as wide as the screen
    float width = FULL_WIDTH;
    float height = 0;

    // A banner anchored to the top or bottom edge, its height chosen for the width.
    static AdSize AnchoredAdaptive(float width);
};

} // namespace platform
