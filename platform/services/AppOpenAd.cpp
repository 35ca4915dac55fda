/*
 * Loads and shows single-use app-open ads. Load settles on an error or a new ad and posts the
 * answer through AdNetwork; Show opens a placeholder whose callbacks lead back to the ad, with
 * Finished as the normal end and Destroy as the early one. The _shown and _destroyed flags go from
 * false to true and are not reset, so another show needs another Load.
 */
#include "platform/services/AppOpenAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdPlaceholder.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdSource SOURCE{"sim-source-appopen", "SimulatedAdNetwork"};
// Fixed so runs repeat.
const PaidValue VALUE{18'500, "USD"};

} // namespace

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCompletion done) {
    AdNetwork* sdk = AdNetwork::Instance();
    if (!sdk) {
        engine::Debug::LogWarning("Ad network (simulated): app-open load after the SDK went away; no answer");
        return;
    }
    // The first error found wins: the SDK's own, then the empty unit id, then no fill.
    std::optional<AdError> error = sdk->ServeError();
    const AdSettings::Fill fill = AdSettings::AppOpen();
    if (!error && adUnitId.empty()) error = AdError{1, "invalid request: the ad unit id is empty"};
    if (!error && fill == AdSettings::Fill::NoFill) error = AdError{3, "no fill"};
    if (error) {
        sdk->Post([done = std::move(done), error = *error] {
            if (done) done(nullptr, error);
        });
        return;
    }
    // Show relies on shared_from_this, so the ad has to be owned by a shared_ptr from the start.
    // The Token argument keeps code outside the class from constructing one, although make_shared
    // needs the constructor to be public.
    auto ad = std::make_shared<AppOpenAd>(Token{}, adUnitId, sdk->AsRef<AdNetwork>());
    // The waiting answer owns the ad; if done keeps no handle, the ad goes away with the answer.
    auto answer = [done = std::move(done), ad = std::move(ad)] {
        if (done) done(ad, std::nullopt);
    };
    if (fill == AdSettings::Fill::Late)
        sdk->PostAfterLoadingScreen(std::move(answer));
    else
        sdk->Post(std::move(answer));
}

AppOpenAd::AppOpenAd(Token, std::string adUnitId, engine::Ref<AdNetwork> sdk)
    : _adUnitId(std::move(adUnitId)), _sdk(std::move(sdk)) {}

// Dropping the last handle while the ad is up also takes down its placeholder.
AppOpenAd::~AppOpenAd() {
    if (AdPlaceholder* placeholder = _placeholder.Get()) placeholder->Dismiss();
}

bool AppOpenAd::CanShow() const {
    const AdNetwork* sdk = _sdk.Get();
    return !_shown && !_destroyed && sdk && !sdk->IsShowingFullScreen();
}

bool AppOpenAd::IsShowing() const {
    return static_cast<bool>(_placeholder);
}

const AdSource& AppOpenAd::Source() const {
    return SOURCE;
}

void AppOpenAd::Show() {
    AdNetwork* sdk = _sdk.Get();
    if (!sdk) return; // nothing could be delivered
    // Keeps the ad alive until Show returns and names it as the target of the posted events.
    const std::shared_ptr<AppOpenAd> self = shared_from_this();
    if (!CanShow()) {
        // The order picks the reason: a destroyed ad reports that even if it was also shown. Since
        // sdk isn't null here, the remaining cause is another full-screen ad.
        const AdError error = _destroyed ? AdError{0, "the ad was destroyed"}
                              : _shown   ? AdError{0, "the ad has already been shown"}
                                         : AdError{0, "another full-screen ad is on screen"};
        sdk->PostTo(self, [error](AppOpenAd& ad) { ad.onAdShowFailed.Invoke(error); });
        return;
    }
    // Set when the show begins, so a second Show fails while the ad is still up as well as
    // afterwards.
    _shown = true;
    AdPlaceholder* placeholder = sdk->OpenFullScreen("App open ad", "Advertisement");
    // The placeholder's callbacks hold the ad weakly; a strong handle would keep it on screen
    // after its owner had let go.
    const std::weak_ptr<AppOpenAd> weak = self;
    placeholder->onFinished = [weak] {
        if (std::shared_ptr<AppOpenAd> ad = weak.lock()) ad->Finished();
    };
    placeholder->onClicked = [weak] {
        std::shared_ptr<AppOpenAd> ad = weak.lock();
        // A press does nothing when either the ad or the network has gone.
        if (AdNetwork* network = ad ? ad->_sdk.Get() : nullptr)
            network->PostTo(ad, [](AppOpenAd& shown) { shown.onAdClicked.Invoke(); });
    };
    _placeholder = placeholder->AsRef<AdPlaceholder>();
    sdk->PostTo(self, [](AppOpenAd& ad) { ad.onAdOpened.Invoke(); });
    sdk->PostTo(self, [](AppOpenAd& ad) { ad.onAdImpression.Invoke(); });
    sdk->PostTo(self, [](AppOpenAd& ad) { ad.onAdPaid.Invoke(VALUE); });
}

void AppOpenAd::Finished() {
    // Cleared before closed is posted, so IsShowing no longer depends on the placeholder's
    // removal.
    _placeholder = {};
    if (AdNetwork* sdk = _sdk.Get())
        sdk->PostTo(shared_from_this(), [](AppOpenAd& ad) { ad.onAdClosed.Invoke(); });
}

// Dismiss bypasses onFinished, so an ad destroyed while on screen posts no closed event from
// Finished. A repeated call finds no placeholder to dismiss.
void AppOpenAd::Destroy() {
    _destroyed = true;
    if (AdPlaceholder* placeholder = _placeholder.Get()) placeholder->Dismiss();
    _placeholder = {};
}

} // namespace platform
