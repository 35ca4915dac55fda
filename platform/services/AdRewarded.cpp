/*
 * Serves one rewarded ad at a time around a single flag, _showing: Show sets it, the placeholder's
 * onFinished clears it, and both then call ReportAvailability so listeners hear the change. Events
 * go out through _sdk.Post instead of being invoked in place. Settings are read afresh on each
 * check, so an answer can change between two calls.
 */
#include "platform/services/AdRewarded.h"

#include <optional>

#include "platform/services/AdMediation.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdInfo INFO{"SimulatedNetwork", "Simulated Rewarded", "sim-rewarded-1", "rewarded_video", "simulated"};
constexpr double REVENUE = 0.0240; // US dollars per impression, fixed so runs repeat
const char* const TITLE = "Rewarded video";
const char* const HINT = "Watch to the end for your reward";

} // namespace

// Dismiss skips onFinished, whose callback holds a raw pointer to this object.
AdRewarded::~AdRewarded() {
    if (AdPlaceholder* placeholder = _placeholder.Get()) placeholder->Dismiss();
}

bool AdRewarded::IsAvailable() const {
    return !_showing && !_sdk.ServeError() && AdSettings::Rewarded() != AdSettings::Fill::NoFill;
}

void AdRewarded::ReportAvailability() {
    if (!_sdk.IsInitialized()) return; // nothing is said before Init
    // Because _reported starts at -1, the first call after initialisation posts an event whether
    // the answer is 0 or 1; later calls post on a change.
    const int available = IsAvailable() ? 1 : 0;
    if (available == _reported) return;
    // Stored before posting, so a second call with the same answer queues no duplicate.
    _reported = available;
    if (available)
        _sdk.Post([this] {
            // Its texts are made now, so the frame that shows it costs no more than its neighbours.
            AdPlaceholder::Prepare(TITLE, HINT, AdSettings::Duration());
            onAdAvailable.Invoke(INFO);
        });
    else
        _sdk.Post([this] { onAdUnavailable.Invoke(); });
}

void AdRewarded::Show() {
    std::optional<AdError> error;
    if (!IsAvailable())
        error = AdError{509, "no rewarded video is available"};
    else if (_sdk.IsShowingFullScreen())
        error = AdError{520, "another ad is on screen"};
    else if (AdSettings::Rewarded() == AdSettings::Fill::ShowFail)
        error = AdError{520, "the ad failed to show"};
    // A refused show leaves _showing and _reported as they were.
    if (error) {
        _sdk.Post([this, error = *error] { onAdShowFailed.Invoke(error, INFO); });
        return;
    }
    // The order of reward and close is the one set when the show began.
    const bool closeFirst = AdSettings::Rewarded() == AdSettings::Fill::CloseFirst;
    // Must be set before ReportAvailability below, which then finds the ad unavailable.
    _showing = true;
    AdPlaceholder* placeholder =
        AdPlaceholder::Open(TITLE, HINT, AdSettings::Duration(), [sdk = &_sdk] { return sdk->IsPaused(); });
    placeholder->onFinished = [this, closeFirst] {
        // Cleared first, so the ReportAvailability call at the end can find the next ad ready; its
        // event is posted after reward and close.
        _showing = false;
        _placeholder = {};
        if (closeFirst) {
            _sdk.Post([this] { onAdClosed.Invoke(INFO); });
            _sdk.Post([this] { onAdRewarded.Invoke(INFO); });
        } else {
            _sdk.Post([this] { onAdRewarded.Invoke(INFO); });
            _sdk.Post([this] { onAdClosed.Invoke(INFO); });
        }
        ReportAvailability();
    };
    placeholder->onClicked = [this] { _sdk.Post([this] { onAdClicked.Invoke(INFO); }); };
    _placeholder = placeholder->AsRef<AdPlaceholder>();
    _sdk.Post([this] { onAdOpened.Invoke(INFO); });
    ReportAvailability();
    _sdk.RaiseImpression(INFO, REVENUE);
}

} // namespace platform
