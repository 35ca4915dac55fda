#include "platform/services/AdBanner.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/AdCanvas.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdInfo INFO{"SimulatedNetwork", "Simulated Banner", "sim-banner-1", "banner", "simulated"};
constexpr double REVENUE = 0.0008; // US dollars per impression, fixed so runs repeat
constexpr engine::Color STRIP_COLOR{0.16f, 0.17f, 0.2f, 1};
constexpr float STRIP_HEIGHT = 100; // canvas units: a phone banner's height on the 720 x 1280 reference

} // namespace

AdBanner::~AdBanner() {
    if (engine::GameObject* strip = _strip.Get()) engine::Destroy(strip);
}

void AdBanner::Load(AdBannerSize, AdBannerPosition position) {
    std::optional<AdError> error = _sdk.ServeError();
    if (!error && AdSettings::Banner() == AdSettings::Fill::NoFill) error = AdError{606, "no fill"};
    if (error) {
        _sdk.Post([this, error = *error] { onAdLoadFailed.Invoke(error); });
        return;
    }
    _sdk.Post([this, position] {
        _loaded = true;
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
    if (show == IsVisible()) return;
    if (!show) {
        _strip.Get()->SetActive(false);
        return;
    }
    if (!_strip) {
        engine::GameObject* root = AdCanvas::Create("BannerCanvas", AdCanvas::BANNER_ORDER);
        const float edge = _position == AdBannerPosition::Top ? 1.0f : 0.0f;
        auto* strip =
            AdCanvas::Element("Banner", root->GetTransform(), {0, edge}, {1, edge}, {0, STRIP_HEIGHT});
        strip->SetPivot({0.5f, edge});
        strip->GetGameObject().AddComponent<engine::Image>()->SetColor(STRIP_COLOR);
        strip->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener([this] {
            _sdk.Post([this] { onAdClicked.Invoke(INFO); });
            _sdk.Post([this] { onAdLeftApplication.Invoke(INFO); });
        });
        AdCanvas::Label(strip->GetTransform(), "Ad - simulated banner", 30);
        _strip = root->AsRef();
    }
    _strip.Get()->SetActive(true);
    _sdk.RaiseImpression(INFO, REVENUE);
}

} // namespace platform
