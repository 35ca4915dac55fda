#include "game/layout/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/Language.h"
#include "game/widgets/AnimateButton.h"
#include "game/widgets/Popup.h"

namespace DialogFrame {

namespace {

const engine::Color MaskColor{0.2f, 0.12f, 0.22f, 1};
const engine::Color TitleInk{0.62f, 0.27f, 0.43f, 1};
const engine::Color MessageInk{0.36f, 0.22f, 0.33f, 1};
constexpr float ButtonRowY = 70;
constexpr float ButtonSpacing = 270;
// Quick taps do not restart a button's bounce before this has passed.
constexpr float ButtonSpam = 0.3f;

engine::RectTransform* Child(const char* name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

void AddLabel(engine::RectTransform& rect, int textId, int size, engine::Color color, bool wrap) {
    auto* text = rect.GetGameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetWrap(wrap);
    text->SetRaycastTarget(false);
    rect.GetGameObject().AddComponent<Language>(textId);
}

} // namespace

engine::RectTransform* Build(engine::GameObject& root, Popup& popup, int titleTextId, int messageTextId) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->Stretch();

    engine::RectTransform* mask = Child("Mask", root.GetTransform());
    mask->Stretch();
    auto* maskImage = mask->GetGameObject().AddComponent<engine::Image>();
    maskImage->SetColor(MaskColor); // a press on the mask stops there: nothing behind a dialog is tapped

    engine::RectTransform* panel = Child("Panel", root.GetTransform());
    auto* panelImage = panel->GetGameObject().AddComponent<engine::Image>();
    panelImage->SetSprite(engine::Pictures::Load("Pictures/UI/PopupPanel.svg"));
    panelImage->SetNativeSize();
    auto* group = panel->GetGameObject().AddComponent<engine::CanvasGroup>();

    engine::RectTransform* title = Child("Title", panel->GetTransform());
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetAnchoredPosition({0, -48});
    title->SetSizeDelta({-80, 70});
    AddLabel(*title, titleTextId, 44, TitleInk, false);

    if (messageTextId >= 0) {
        engine::RectTransform* message = Child("Message", panel->GetTransform());
        message->Stretch();
        message->SetOffsetMin({60, 150});
        message->SetOffsetMax({-60, -130});
        AddLabel(*message, messageTextId, 32, MessageInk, true);
    }

    popup._rectTransform = rect->AsRef<engine::RectTransform>();
    popup._mask = maskImage->AsRef<engine::Image>();
    popup._panel = group->AsRef<engine::CanvasGroup>();
    popup.Reset();
    return panel;
}

void AddButton(engine::RectTransform& panel, const char* name, int textId, ButtonStyle style, int slot,
               int slots, std::function<void()> onClick) {
    engine::RectTransform* rect = Child(name, panel.GetTransform());
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(
        {(static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * ButtonSpacing, ButtonRowY + 24});
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(engine::Pictures::Load(style == ButtonStyle::Main ? "Pictures/UI/ButtonPink.svg"
                                                                       : "Pictures/UI/ButtonLilac.svg"));
    image->SetNativeSize();
    auto* button = rect->GetGameObject().AddComponent<engine::Button>();
    auto* bounce = rect->GetGameObject().AddComponent<AnimateButton>();
    bounce->_spamDuration = ButtonSpam;
    button->onPressed.AddListener([target = bounce->AsRef<AnimateButton>()] {
        if (AnimateButton* animate = target.Get()) animate->ScaleIn();
    });
    button->onClick.AddListener(std::move(onClick));

    engine::RectTransform* caption = Child("Text", rect->GetTransform());
    caption->Stretch();
    AddLabel(*caption, textId, 32, engine::Color::White(), false);
}

} // namespace DialogFrame
