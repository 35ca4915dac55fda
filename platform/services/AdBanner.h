#pragma once
// Simulated banner: Load fetches one (loaded or load failed, a frame later) at the top or bottom of the
// screen; Display and Hide say whether it should be seen. A loaded banner that should be seen is a slim
// strip named "Banner" on its own canvas, and raises an impression each time it comes into view. A tap on
// it raises clicked, then left application.
#include "engine/core/Ref.h"
#include "platform/services/AdTypes.h"

namespace engine {
class GameObject;
}

namespace platform {

class AdMediation;

class AdBanner {
public:
    explicit AdBanner(AdMediation& sdk) : _sdk(sdk) {}
    ~AdBanner();
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    AdEvent<const AdInfo&> onAdLoaded;
    AdEvent<const AdError&> onAdLoadFailed;
    AdEvent<const AdInfo&> onAdClicked;
    AdEvent<const AdInfo&> onAdScreenPresented;
    AdEvent<const AdInfo&> onAdScreenDismissed;
    AdEvent<const AdInfo&> onAdLeftApplication;

    void Load(AdBannerSize size, AdBannerPosition position);
    void Display();
    void Hide();

    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const;

private:
    void Refresh();

    AdMediation& _sdk;
    bool _loaded = false;
    bool _wanted = true; // a new banner shows as soon as it loads unless hidden first
    AdBannerPosition _position = AdBannerPosition::Bottom;
    engine::Ref<engine::GameObject> _strip;
};

} // namespace platform
