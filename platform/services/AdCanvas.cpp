#include "platform/services/AdCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::AdCanvas {

engine::GameObject* Create(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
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
    label->SetRaycastTarget(false);
    return label;
}

} // namespace platform::AdCanvas
