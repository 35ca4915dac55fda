/*
 * Simulates a banner ad whose visibility follows from two flags: _loaded, set when a load
 * succeeds, and _wanted, set by Display and cleared by Hide. Load, Display and Hide may come in
 * any order, as each change ends in Refresh, which compares the flags with what is on screen.
 * Refresh builds the strip when first needed and reports an impression when the banner goes from
 * hidden to shown.
 */
#include "platform/services/AdBanner.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "platform/services/AdCanvas.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdInfo INFO{"SimulatedNetwork", "Simulated Banner", "sim-banner-1", "banner", "simulated"};
constexpr double REVENUE = 0.0008; // US dollars per impression, fixed so runs repeat

} // namespace

AdBanner::~AdBanner() {
    // The strip's click callback holds this object's pointer, so the strip goes with it.
    if (engine::GameObject* strip = _strip.Get()) engine::Destroy(strip);
}

void AdBanner::Load(AdBannerSize, AdBannerPosition position) {
    std::optional<AdError> error = _sdk.ServeError();
    if (!error && AdSettings::Banner() == AdSettings::Fill::NoFill) error = AdError{606, "no fill"};
    if (error) {
        // A failed load leaves _loaded alone, so a banner loaded earlier can still be shown.
        _sdk.Post([this, error = *error] { onAdLoadFailed.Invoke(error); });
        return;
    }
    _sdk.Post([this, position] {
        _loaded = true;
        // The position is fixed when a strip is built, so a new one needs a new strip. Dropping
        // the reference makes IsVisible false, and the Refresh below rebuilds a wanted banner,
        // which counts as another impression.
        if (position != _position) {
            _position = position;
            if (engine::GameObject* strip = _strip.Get()) engine::Destroy(strip);
            _strip = {};
        }
        onAdLoaded.Invoke(INFO);
        Refresh();
    });
}

void AdBanner::Display() {
    _wanted = true;
    Refresh();
}

void AdBanner::Hide() {
    _wanted = false;
    Refresh();
}

bool AdBanner::IsVisible() const {
    const engine::GameObject* strip = _strip.Get();
    return strip && strip->ActiveSelf();
}

void AdBanner::Refresh() {
    const bool show = _loaded && _wanted;
    // Keeps repeated calls from counting twice: Load then Display raises one impression, and a
    // second Display returns here.
    if (show == IsVisible()) return;
    if (!show) {
        // The strip must exist here: the flags say hidden, yet IsVisible was true.
        _strip.Get()->SetActive(false);
        return;
    }
    if (!_strip) {
        const AdCanvas::Strip strip =
            AdCanvas::BannerStrip("BannerCanvas", "Banner", _position, {0, AdCanvas::BANNER_HEIGHT},
                                  "Ad - simulated banner", [this] {
                                      _sdk.Post([this] { onAdClicked.Invoke(INFO); });
                                      _sdk.Post([this] { onAdLeftApplication.Invoke(INFO); });
                                  });
        _strip = strip.root->AsRef();
    }
    _strip.Get()->SetActive(true);
    _sdk.RaiseImpression(INFO, REVENUE);
}

} // namespace platform
