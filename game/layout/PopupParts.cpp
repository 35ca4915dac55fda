/*
 * Popup elements are built up in layers: Element makes the child rectangle, Picture or Label adds
 * its component to that rectangle's object, and LocalizedLabel puts Language on top of a Label.
 */
#include "game/layout/PopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

namespace PopupParts {

engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 offset,
                               engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors and pivot keep the defaults of a new RectTransform, which is why the offset counts
    // from the parent's centre.
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Picture(engine::RectTransform& rect, const char* path) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load(path));
    return image;
}

engine::Text* Label(engine::RectTransform& rect, std::string text, int fontSize, engine::Color color) {
    auto* label = rect.GetGameObject().AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetWrap(false);
    // A caption laid over a button has to let the press through to it.
    label->SetRaycastTarget(false);
    return label;
}

void LocalizedLabel(engine::RectTransform& rect, std::string text, int textId, int fontSize,
                    engine::Color color) {
    // Label goes first, so that Language joins an object that already has its Text.
    Label(rect, std::move(text), fontSize, color);
    rect.GetGameObject().AddComponent<Language>(textId);
}

} // namespace PopupParts
