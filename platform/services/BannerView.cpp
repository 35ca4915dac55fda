/*
 * Runs a simulated banner from request to screen. Load checks the request and posts Loaded, which
 * builds the strip on first use, sets it expanded or plain and raises onAdLoaded. The strip's
 * callbacks come back through weak handles to Pressed and SetExpanded. Ad events other than
 * onAdLoaded are posted through AdNetwork, and Destroy ends the view for good, since nothing
 * resets _destroyed.
 */
#include "platform/services/BannerView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/AdCanvas.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdSettings.h"

namespace platform {
namespace {

const AdSource SOURCE{"sim-source-banner", "SimulatedAdNetwork"};
// Fixed so runs repeat.
const PaidValue VALUE{900, "USD"};

constexpr float REFERENCE_WIDTH = 720;
constexpr float MIN_HEIGHT = 50;
// The expanded form covers about half the screen, as collapsible creatives do.
constexpr float EXPANDED_HEIGHT = 600;
constexpr engine::Vector2 COLLAPSE_SIZE{200, 70};
constexpr float COLLAPSE_INSET = 16;
constexpr engine::Color COLLAPSE_COLOR{0.92f, 0.92f, 0.94f, 1};
constexpr engine::Color COLLAPSE_TEXT_COLOR{0.1f, 0.1f, 0.12f, 1};

void Log(const std::string& line) {
    engine::Debug::Log("Ad network (simulated): " + line);
}

} // namespace

// Widths up to FULL_WIDTH get the full-width size. Above it, height grows in proportion to 720: a
// width of 360 asks for half of BANNER_HEIGHT, raised to 50 if that is less, and 1440 asks for
// twice as much, cut back to BANNER_HEIGHT. std::clamp requires BANNER_HEIGHT to be no lower than
// MIN_HEIGHT.
AdSize AdSize::AnchoredAdaptive(float width) {
    if (width <= FULL_WIDTH) return {FULL_WIDTH, AdCanvas::BANNER_HEIGHT};
    return {width, std::clamp(width * AdCanvas::BANNER_HEIGHT / REFERENCE_WIDTH, MIN_HEIGHT,
                              AdCanvas::BANNER_HEIGHT)};
}

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size,
                                               AdBannerPosition position) {
    // Without an SDK the view is still created, with an empty handle; Load then logs and returns,
    // and no event follows.
    AdNetwork* sdk = AdNetwork::Instance();
    return std::make_shared<BannerView>(Token{}, adUnitId, size, position,
                                        sdk ? sdk->AsRef<AdNetwork>() : engine::Ref<AdNetwork>());
}

BannerView::BannerView(Token, std::string adUnitId, AdSize size, AdBannerPosition position,
                       engine::Ref<AdNetwork> sdk)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position), _sdk(std::move(sdk)) {}

BannerView::~BannerView() {
    if (engine::GameObject* root = _root.Get()) engine::Destroy(root);
}

void BannerView::Load(const AdRequest& request) {
    // Stored ahead of the checks, so even an ignored or failed load replaces the previous request.
    _lastRequest = request;
    AdNetwork* sdk = _sdk.Get();
    if (_destroyed || !sdk) {
        Log("banner load ignored: the view has been destroyed or the SDK has gone");
        return;
    }
    // Requires the view to be owned by a shared_ptr, which Create sees to.
    const std::shared_ptr<BannerView> self = shared_from_this();
    std::optional<AdError> error = sdk->ServeError();
    if (!error && _adUnitId.empty()) error = AdError{1, "invalid request: the ad unit id is empty"};
    if (!error && AdSettings::Banner() == AdSettings::Fill::NoFill) error = AdError{3, "no fill"};
    // A failed load touches neither _loaded nor the strip, so a banner already on screen stays as
    // it was.
    if (error) {
        sdk->PostTo(self, [error = *error](BannerView& view) { view.onAdLoadFailed.Invoke(error); });
        return;
    }
    bool collapsible = false;
    if (auto found = request.extras.find("collapsible"); found != request.extras.end()) {
        // Either word just switches the expanded form on; the side it grows from follows
        // _position, not this value. A request without the key gets a plain banner and no warning.
        collapsible = found->second == "top" || found->second == "bottom";
        if (!collapsible)
            engine::Debug::LogWarning("Ad network (simulated): collapsible \"" + found->second +
                                      "\" is neither top nor bottom; serving a plain banner");
    }
    // Loaded is posted first because it builds the strip and raises onAdLoaded, ahead of
    // impression and paid.
    sdk->PostTo(self, [collapsible](BannerView& view) { view.Loaded(collapsible); });
    sdk->PostTo(self, [](BannerView& view) { view.onAdImpression.Invoke(); });
    sdk->PostTo(self, [](BannerView& view) { view.onAdPaid.Invoke(VALUE); });
}

void BannerView::Loaded(bool collapsible) {
    _loaded = true;
    _collapsible = collapsible;
    // The objects are built once; a later load reuses them and changes just the flags and the
    // expanded state.
    if (!_root) {
        // Weak, so that the strip's callbacks don't keep the view alive after its owner drops it.
        const std::weak_ptr<BannerView> weak = weak_from_this();
        const AdCanvas::Strip strip =
            AdCanvas::BannerStrip("BannerViewCanvas", "BannerView", _position, {_size.width, _size.height},
                                  "Ad - simulated banner", [weak] {
                                      if (auto view = weak.lock()) view->Pressed();
                                  });
        _root = strip.root->AsRef();
        _strip = strip.strip->AsRef<engine::RectTransform>();

        // The control sits on the expanded panel's inner edge, away from the screen's.
        const float inner = _position == AdBannerPosition::Top ? 0.0f : 1.0f;
        auto* collapse =
            AdCanvas::Element("Collapse", strip.strip->GetTransform(), {1, inner}, {1, inner}, COLLAPSE_SIZE);
        // The pivot equals the anchor, so the position below is the distance between matching
        // corners.
        collapse->SetPivot({1, inner});
        // Moves the control inward from the corner: Top has inner 0 and an offset of (-16, 16),
        // Bottom has inner 1 and (-16, -16).
        collapse->SetAnchoredPosition({-COLLAPSE_INSET, inner > 0 ? -COLLAPSE_INSET : COLLAPSE_INSET});
        collapse->GetGameObject().AddComponent<engine::Image>()->SetColor(COLLAPSE_COLOR);
        collapse->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener([weak] {
            // Locking isn't enough, because an owner may still hold a view after calling Destroy.
            if (auto view = weak.lock(); view && !view->_destroyed) view->SetExpanded(false);
        });
        AdCanvas::Label(collapse->GetTransform(), "Collapse", 28)->SetColor(COLLAPSE_TEXT_COLOR);
        _collapse = collapse->GetGameObject().AsRef();
    }
    // Applied before onAdLoaded, so listeners find the final size. A new collapsible load opens a
    // banner again that the player had collapsed.
    SetExpanded(collapsible);
    onAdLoaded.Invoke();
}

// Changes the height and keeps the width: 600 when expanded, otherwise the height the view was
// created with. The collapse control is active just while expanded. If the objects are gone, the
// flag alone changes.
void BannerView::SetExpanded(bool expanded) {
    _expanded = expanded;
    if (engine::RectTransform* strip = _strip.Get())
        strip->SetSizeDelta({strip->SizeDelta().x, expanded ? EXPANDED_HEIGHT : _size.height});
    if (engine::GameObject* collapse = _collapse.Get()) collapse->SetActive(expanded);
}

// One press posts clicked, opened and closed in a row, with no wait for anything between opened
// and closed.
void BannerView::Pressed() {
    AdNetwork* sdk = _sdk.Get();
    if (_destroyed || !sdk) return;
    const std::shared_ptr<BannerView> self = shared_from_this();
    sdk->PostTo(self, [](BannerView& view) { view.onAdClicked.Invoke(); });
    sdk->PostTo(self, [](BannerView& view) { view.onAdOpened.Invoke(); });
    sdk->PostTo(self, [](BannerView& view) { view.onAdClosed.Invoke(); });
}

std::optional<AdSource> BannerView::Source() const {
    // Empty before the first successful load and again after Destroy; a failed reload doesn't
    // clear it.
    if (!_loaded) return std::nullopt;
    return SOURCE;
}

void BannerView::Destroy() {
    // From here on Load is ignored and presses return early, even while handles to the view
    // remain.
    _destroyed = true;
    _loaded = false;
    _expanded = false;
    if (engine::GameObject* root = _root.Get()) engine::Destroy(root);
    // With the handle cleared, neither a second Destroy nor the destructor destroys the root
    // again.
    _root = {};
}

} // namespace platform
