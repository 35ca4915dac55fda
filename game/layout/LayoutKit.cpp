/*
 * Makes named UI rectangles and puts ready-set components on them. The rectangle functions build
 * on Element; the picture, tint and label functions each add a component to a rectangle the caller
 * already has; Button and the scroll functions combine both kinds. No state is kept between calls:
 * each function returns a raw pointer to what it made, and the caller goes on adjusting it or
 * hangs children under it.
 */
#include "game/layout/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"

namespace LayoutKit {

engine::RectTransform* Element(const std::string& name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

engine::RectTransform* Element(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::RectTransform* rect = Element(name, parent);
    // The new rectangle's anchors meet at the parent's centre, so the size delta is the size
    // itself; on stretched anchors it would be added to the parent's size.
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* FullScreen(const std::string& name, engine::Transform& parent) {
    engine::RectTransform* rect = Element(name, parent);
    rect->Stretch();
    return rect;
}

engine::RectTransform* Inset(const std::string& name, engine::Transform& parent, engine::Vector2 inset) {
    engine::RectTransform* rect = FullScreen(name, parent);
    // Offsets count as distances from the parent's edges only because FullScreen has stretched the
    // anchors first. The max corner is negated to move inward: an inset of {10, 20} in a 100 x 100
    // parent leaves 80 x 60.
    rect->SetOffsetMin(inset);
    rect->SetOffsetMax({-inset.x, -inset.y});
    return rect;
}

// Adds a new Image instead of looking for one, so a rectangle should go through Picture or Tint
// once.
engine::Image* Picture(engine::RectTransform& rect, const char* path, Presses presses) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load(path));
    image->SetRaycastTarget(presses == Presses::Take);
    return image;
}

engine::Image* NativePicture(engine::RectTransform& rect, const char* path, Presses presses) {
    engine::Image* image = Picture(rect, path, presses);
    // Has to follow Picture, since the native size comes from the sprite. It replaces any size the
    // rectangle was given before.
    image->SetNativeSize();
    return image;
}

engine::Image* Tint(engine::RectTransform& rect, engine::Color color, Presses presses) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(presses == Presses::Take);
    return image;
}

engine::Text* Label(engine::RectTransform& rect, std::string text, TextStyle style) {
    auto* label = rect.GetGameObject().AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(style.size);
    label->SetColor(style.color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetWrap(style.wrap);
    // With shrinkTo at 0 the font keeps its size. Otherwise style.size becomes the upper limit:
    // size 44 with shrinkTo 24 lets the text settle between 24 and 44.
    if (style.shrinkTo > 0) {
        label->SetBestFit(true);
        label->SetBestFitSizes(style.shrinkTo, style.size);
    }
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* LocalizedLabel(engine::RectTransform& rect, std::string text, int textId, TextStyle style) {
    engine::Text* label = Label(rect, std::move(text), style);
    // Language goes on the same object as the Text it is meant for, so the label must not be moved
    // to a child of its own.
    rect.GetGameObject().AddComponent<Language>(textId);
    return label;
}

engine::RectTransform* Button(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                              engine::Vector2 size, const char* picture, std::function<void()> onClick) {
    engine::RectTransform* rect = Element(name, parent, position, size);
    // The picture must take presses, as it is the only graphic here that can catch the pointer for
    // the button. Captions are added by the caller as children, and Label keeps them from taking
    // presses.
    Picture(*rect, picture, Presses::Take);
    rect->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return rect;
}

engine::ScrollRect* ScrollRow(engine::RectTransform& scroller, engine::RectTransform& viewport, float spacing,
                              float padding) {
    auto* scroll = scroller.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovement(engine::ScrollRect::MovementType::Clamped);
    engine::RectTransform* content = Element("Content", viewport.GetTransform(), {0, 0}, {0, 0});
    // Pinned to the viewport's left edge and stretched over its height. With the pivot on the left
    // too, the content grows rightward from its start as children are added.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    auto* row = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetPadding({.left = padding, .right = padding, .top = 0, .bottom = 0});
    row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Only the width follows the children, as the anchors already set the height. Three children
    // 100 wide with spacing 10 and padding 5 give 5 + 300 + 20 + 5 = 330.
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
        engine::ContentSizeFitter::FitMode::PreferredSize, engine::ContentSizeFitter::FitMode::Unconstrained);
    scroll->SetContent(content);
    scroll->SetViewport(&viewport);
    return scroll;
}

engine::ScrollRect* ScrollColumn(engine::RectTransform& scroller, engine::RectTransform& viewport,
                                 float spacing, float padding) {
    auto* scroll = scroller.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovement(engine::ScrollRect::MovementType::Elastic);
    engine::RectTransform* content = Element("Content", viewport.GetTransform(), {0, 0}, {0, 0});
    // The row's arrangement turned on its side: stretched over the viewport's width and pinned to
    // its top, with the pivot at the top so that added children extend the content downward.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetPadding({.left = 0, .right = 0, .top = padding, .bottom = padding});
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
        engine::ContentSizeFitter::FitMode::Unconstrained, engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetViewport(&viewport);
    return scroll;
}

} // namespace LayoutKit
