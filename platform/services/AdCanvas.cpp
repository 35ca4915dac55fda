#include "platform/services/AdCanvas.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::AdCanvas {
namespace {

constexpr engine::Color STRIP_COLOR{0.16f, 0.17f, 0.2f, 1};
constexpr int STRIP_FONT_SIZE = 30;

} // namespace

engine::GameObject* Create(const std::string& name, int sortingOrder, bool active) {
    engine::GameObject* root = engine::GameObject::Create(name);
    // Set before any component is added, so a canvas asked for inactive is never active while it
    // is being filled.
    root->SetActive(active);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    // Ads are the device's own views above the game, so the game's screen captures do not hold them.
    canvas->SetNativeView(true);
    root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    return root;
}

engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* Label(engine::Transform& parent, const std::string& text, int fontSize) {
    auto* rect = Element("Text", parent, {0, 0}, {1, 1});
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers its whole parent, so it must let presses through to the button it lies on.
    label->SetRaycastTarget(false);
    return label;
}

Strip BannerStrip(const std::string& canvasName, const std::string& name, AdBannerPosition position,
                  engine::Vector2 size, const std::string& label, std::function<void()> onPress) {
    engine::GameObject* root = Create(canvasName, BANNER_ORDER);
    const float edge = position == AdBannerPosition::Top ? 1.0f : 0.0f;
    const bool fullWidth = size.x <= 0;
    // With size.x 0 the anchors span 0 to 1 and add no width; with 320 both sit at 0.5 and the
    // strip is 320 wide, centred.
    auto* strip = Element(name, root->GetTransform(), {fullWidth ? 0.0f : 0.5f, edge},
                          {fullWidth ? 1.0f : 0.5f, edge}, {fullWidth ? 0.0f : size.x, size.y});
    // The pivot sits on the same edge as the anchors, so the strip grows inward: down from the
    // top, up from the bottom.
    strip->SetPivot({0.5f, edge});
    strip->GetGameObject().AddComponent<engine::Image>()->SetColor(STRIP_COLOR);
    strip->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(std::move(onPress));
    Label(strip->GetTransform(), label, STRIP_FONT_SIZE);
    return {root, strip};
}

} // namespace platform::AdCanvas
