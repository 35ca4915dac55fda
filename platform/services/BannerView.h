#pragma once
// A simulated banner view of the ad network (AdNetwork), made with its unit id, size and edge. Load
// fetches an ad into it: in a later frame loaded, impression and paid, or load failed ("ads.banner" nofill,
// no network, the SDK not initialised). A loaded view is on screen until destroyed, as a strip named
// "BannerView" on the edge; a failed load leaves the ad it shows in place.
//
// A request whose extra "collapsible" is "top" or "bottom" brings the ad in its collapsible form: it opens
// expanded, a taller panel with a "BannerView/Collapse" control, and the player's tap on that control
// collapses it to the strip. Each collapsible load opens it again; a plain load shows the strip. A press on
// the banner itself raises clicked, then opened and closed (its landing page, over the app).
//
// The view belongs to whoever holds it: Destroy, or dropping the last handle, takes it off the screen and
// ends its events. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/services/AdNetworkTypes.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace platform {

class AdNetwork;

class BannerView : public std::enable_shared_from_this<BannerView> {
    struct Token {}; // made only by Create

public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size,
                                              AdBannerPosition position);

    BannerView(Token, std::string adUnitId, AdSize size, AdBannerPosition position,
               engine::Ref<AdNetwork> sdk);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> onAdLoaded;
    AdEvent<const AdError&> onAdLoadFailed;
    AdEvent<const PaidValue&> onAdPaid;
    AdEvent<> onAdImpression;
    AdEvent<> onAdClicked;
    AdEvent<> onAdOpened;
    AdEvent<> onAdClosed;

    void Load(const AdRequest& request);
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    bool IsLoaded() const { return _loaded; }
    bool IsCollapsible() const { return _collapsible; } // the ad on show came with a collapsible request
    bool IsExpanded() const { return _expanded; }
    const std::string& AdUnitId() const { return _adUnitId; }
    AdSize Size() const { return _size; }
    AdBannerPosition Position() const { return _position; }
    // The request of the last Load, whatever became of it (tests and diagnostics).
    const std::optional<AdRequest>& LastRequest() const { return _lastRequest; }
    // Who served the ad on show; nullopt before one has loaded.
    std::optional<AdSource> Source() const;

private:
    void Loaded(bool collapsible);
    void SetExpanded(bool expanded);
    void Pressed();

    std::string _adUnitId;
    AdSize _size;
    AdBannerPosition _position;
    engine::Ref<AdNetwork> _sdk;
    std::optional<AdRequest> _lastRequest;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::RectTransform> _strip;
    engine::Ref<engine::GameObject> _collapse;
    bool _loaded = false;
    bool _collapsible = false;
    bool _expanded = false;
    bool _destroyed = false;
};

} // namespace platform
