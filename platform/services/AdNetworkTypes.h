#pragma once
// What the simulated app-open and banner ad network hands the game: adapter statuses at start-up, the
// request a load is made with, the paid value of an impression, which ad source served an ad, banner sizes
// and the app's foreground state. Errors are AdError and positions AdBannerPosition (AdTypes.h).
#include <cstdint>
#include <map>
#include <string>

#include "platform/services/AdTypes.h"

namespace platform {

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// The adapters by name, as the network reports them when it has initialised.
using InitializationStatus = std::map<std::string, AdapterStatus>;

struct AdRequest {
    // Extra key-value pairs; the network reads "collapsible" ("top" or "bottom") to serve a banner in its
    // collapsible form, and passes every other pair on untouched.
    std::map<std::string, std::string> extras;
};

// What an impression earned.
struct AdValue {
    std::int64_t valueMicros = 0; // millionths of a unit of currencyCode
    std::string currencyCode;
};

// The ad source that served a loaded ad.
struct AdapterResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
};

struct ResponseInfo {
    AdapterResponseInfo loadedAdapter;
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
