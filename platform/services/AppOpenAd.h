#pragma once
// A simulated app-open ad of the ad network (AdNetwork). Load fetches one; its completion, in a later
// frame, hands over the ad or an error ("ads.appopen" nofill, no network, an empty unit id, the SDK not
// initialised). With "late" the answer waits for the loading screen (AdNetwork::SetLoadingScreenDoneQuery).
// Show puts the full-screen placeholder ("AdPlaceholder") up: opened, impression and paid, then closed when
// it ends; a press on the ad itself raises clicked. An ad shows once. A show that cannot happen (already
// shown, destroyed, another full-screen ad of this network up) raises show failed.
//
// The ad belongs to whoever holds it: Destroy, or dropping the last handle, takes it off the screen and
// ends its events. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/services/AdNetworkTypes.h"

namespace platform {

class AdNetwork;
class AdPlaceholder;

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
    struct Token {}; // made only by Load

public:
    // Exactly one of ad and error is set.
    using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCompletion done);

    AppOpenAd(Token, std::string adUnitId, engine::Ref<AdNetwork> sdk);
    ~AppOpenAd();
    AppOpenAd(const AppOpenAd&) = delete;
    AppOpenAd& operator=(const AppOpenAd&) = delete;

    AdEvent<const PaidValue&> onAdPaid;
    AdEvent<> onAdImpression;
    AdEvent<> onAdClicked;
    AdEvent<> onAdOpened;
    AdEvent<> onAdClosed;
    AdEvent<const AdError&> onAdShowFailed;

    // Not shown yet, not destroyed, and no other full-screen ad of the network is up.
    bool CanShow() const;
    void Show();
    bool IsShowing() const;
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    const std::string& AdUnitId() const { return _adUnitId; }
    const AdSource& Source() const; // who served it

private:
    void Finished();

    std::string _adUnitId;
    engine::Ref<AdNetwork> _sdk;
    engine::Ref<AdPlaceholder> _placeholder;
    bool _shown = false;
    bool _destroyed = false;
};

} // namespace platform
