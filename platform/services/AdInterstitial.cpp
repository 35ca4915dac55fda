/*
 * Takes one interstitial at a time from Empty through Loading, Loaded and Showing, and back to
 * Empty when its placeholder finishes. Load and Show decide the outcome at once but only post the
 * events, so listeners hear of it later through the SDK's queue. A failed load leaves the state
 * Empty, and a failed show leaves it as it was.
 */
#include "platform/services/AdInterstitial.h"

#include <optional>

#include "engine/core/Log.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdInfo INFO{"SimulatedNetwork", "Simulated Interstitial", "sim-inter-1", "interstitial", "simulated"};
constexpr double REVENUE = 0.0125; // US dollars per impression, fixed so runs repeat
const char* const TITLE = "Interstitial";
const char* const HINT = "Advertisement";

} // namespace

AdInterstitial::~AdInterstitial() {
    // The placeholder's callbacks capture this object; Dismiss clears them, so none can run after
    // it is gone.
    if (AdPlaceholder* placeholder = _placeholder.Get()) placeholder->Dismiss();
}

void AdInterstitial::Load() {
    if (_state != State::Empty) {
        engine::Debug::Log(
            "Ads (simulated): interstitial load ignored; one is already loading, loaded or showing");
        return;
    }
    std::optional<AdError> error = _sdk.ServeError();
    // An SDK-wide error takes precedence over the no-fill setting.
    if (!error && AdSettings::Interstitial() == AdSettings::Fill::NoFill) error = AdError{509, "no fill"};
    if (error) {
        _sdk.Post([this, error = *error] { onAdLoadFailed.Invoke(error); });
        return;
    }
    // Changed before the event is posted, so a second Load in the same frame is already ignored.
    _state = State::Loading;
    _sdk.Post([this] {
        _state = State::Loaded;
        // Its texts are made now, so the frame that shows it costs no more than its neighbours.
        AdPlaceholder::Prepare(TITLE, HINT, AdSettings::Duration());
        onAdReady.Invoke(INFO);
    });
}

bool AdInterstitial::IsReady() const {
    return _state == State::Loaded && AdSettings::Interstitial() != AdSettings::Fill::NoFill;
}

void AdInterstitial::Show() {
    std::optional<AdError> error;
    // The first match wins: Show during this object's own ad reports 509, since Showing is not
    // ready, while another format's ad gives 520.
    if (!IsReady())
        error = AdError{509, "no interstitial is loaded"};
    else if (_sdk.IsShowingFullScreen())
        error = AdError{520, "another ad is on screen"};
    else if (AdSettings::Interstitial() == AdSettings::Fill::ShowFail)
        error = AdError{520, "the ad failed to show"};
    if (error) {
        _sdk.Post([this, error = *error] { onAdShowFailed.Invoke(error, INFO); });
        return;
    }
    _state = State::Showing;
    AdPlaceholder* placeholder =
        AdPlaceholder::Open(TITLE, HINT, AdSettings::Duration(), [sdk = &_sdk] { return sdk->IsPaused(); });
    placeholder->onFinished = [this] { Finished(); };
    placeholder->onClicked = [this] { _sdk.Post([this] { onAdClicked.Invoke(INFO); }); };
    _placeholder = placeholder->AsRef<AdPlaceholder>();
    // Posting order is what listeners see: opened, show succeeded, then the impression.
    _sdk.Post([this] { onAdOpened.Invoke(INFO); });
    _sdk.Post([this] { onAdShowSucceeded.Invoke(INFO); });
    _sdk.RaiseImpression(INFO, REVENUE);
}

void AdInterstitial::Finished() {
    // Reset before closed is posted, so a listener may call Load from inside onAdClosed.
    _state = State::Empty;
    _placeholder = {};
    _sdk.Post([this] { onAdClosed.Invoke(INFO); });
}

} // namespace platform
