/*
 * Builds the frame that dialogs have in common and adds buttons to it. Build comes first: it fills
 * the popup's root, wires the mask and the panel into the Popup and answers the panel. That panel
 * is then passed to AddButton once for each button, with the slot that places it in the row.
 */
#include "game/layout/DialogFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/Language.h"
#include "game/widgets/AnimateButton.h"
#include "game/widgets/Popup.h"

namespace DialogFrame {

using namespace LayoutKit;

namespace {

// Where things sit on the panel, in canvas units.
constexpr engine::Vector2 TITLE_AT{0, -48};
constexpr engine::Vector2 TITLE_SIZE{-80, 70}; // the panel's width less a margin each side
// Margins from the panel's edges: 60 at each side, 150 at the bottom for the buttons and 130 at
// the top. The title ends 48 + 70 = 118 below the top, 12 units short of the message.
constexpr engine::Vector2 MESSAGE_OFFSET_MIN{60, 150};
constexpr engine::Vector2 MESSAGE_OFFSET_MAX{-60, -130};
constexpr float BUTTON_ROW_Y = 94;
constexpr float BUTTON_SPACING = 270;

constexpr engine::Color MASK_COLOR{0.2f, 0.12f, 0.22f, 1};
constexpr TextStyle TITLE_STYLE{.size = 44, .color = {0.62f, 0.27f, 0.43f, 1}};
constexpr TextStyle MESSAGE_STYLE{.size = 32, .color = INK_TEXT, .wrap = true};
constexpr TextStyle BUTTON_STYLE{.size = 32, .color = WHITE_TEXT};
// Quick taps do not restart a button's bounce before this has passed.
constexpr float BUTTON_SPAM = 0.3f;

} // namespace

engine::RectTransform* Build(engine::GameObject& root, Popup& popup, int titleTextId, int messageTextId) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->Stretch();

    // A press on the mask stops there: nothing behind a dialog is tapped.
    engine::Image* maskImage = Tint(*FullScreen("Mask", root.GetTransform()), MASK_COLOR, Presses::Take);

    engine::RectTransform* panel = Element("Panel", root.GetTransform());
    // Opaque: what it hides of the screen behind is not drawn.
    engine::UISystem::AddCover(*NativePicture(*panel, "Pictures/UI/PopupPanel.svg", Presses::Take));
    auto* group = panel->GetGameObject().AddComponent<engine::CanvasGroup>();

    engine::RectTransform* title = Element("Title", panel->GetTransform(), TITLE_AT, TITLE_SIZE);
    // Stretched along the panel's top edge, so the width in TITLE_SIZE is a difference from the
    // panel's and the position is measured down from that edge.
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    LocalizedLabel(*title, "", titleTextId, TITLE_STYLE);

    // Zero counts as a real text id; only a negative one leaves the message out.
    if (messageTextId >= 0) {
        engine::RectTransform* message = FullScreen("Message", panel->GetTransform());
        message->SetOffsetMin(MESSAGE_OFFSET_MIN);
        message->SetOffsetMax(MESSAGE_OFFSET_MAX);
        LocalizedLabel(*message, "", messageTextId, MESSAGE_STYLE);
    }

    popup._rectTransform = rect->AsRef<engine::RectTransform>();
    popup._mask = maskImage->AsRef<engine::Image>();
    popup._panel = group->AsRef<engine::CanvasGroup>();
    // Runs after the three references are set, so Reset finds them in place.
    popup.Reset();
    return panel;
}

void AddButton(engine::RectTransform& panel, const char* name, int textId, ButtonStyle style, int slot,
               int slots, std::function<void()> onClick) {
    engine::RectTransform* rect = Element(name, panel.GetTransform());
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Centres the row on the panel: of 2 slots, slot 0 gets (0 - 0.5) * 270 = -135 and slot 1 gets
    // 135. Halving as a float matters, since whole-number division would turn that 0.5 into 0.
    rect->SetAnchoredPosition(
        {(static_cast<float>(slot) - static_cast<float>(slots - 1) / 2) * BUTTON_SPACING, BUTTON_ROW_Y});
    NativePicture(*rect,
                  style == ButtonStyle::Main ? "Pictures/UI/ButtonPink.svg" : "Pictures/UI/ButtonLilac.svg",
                  Presses::Take);
    auto* button = rect->GetGameObject().AddComponent<engine::Button>();
    auto* bounce = rect->GetGameObject().AddComponent<AnimateButton>();
    bounce->_spamDuration = BUTTON_SPAM;
    // The bounce answers the press itself, while the caller's action waits for the click.
    button->onPressed.AddListener([target = bounce->AsRef<AnimateButton>()] {
        if (AnimateButton* animate = target.Get()) animate->ScaleIn();
    });
    // Stored just as given, so the handler must itself cope with a target that no longer exists.
    button->onClick.AddListener(std::move(onClick));

    LocalizedLabel(*FullScreen("Text", rect->GetTransform()), "", textId, BUTTON_STYLE);
}

} // namespace DialogFrame
