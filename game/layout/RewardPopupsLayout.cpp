/*
 * Builds the shop, the rewarded-items popup and the item preview on the panel that
 * DialogFrame::Build returns, plus the small tile that the rewards popup repeats. Each popup
 * builder adds its component to the root first, because both the frame and the click handlers need
 * it, then fills the component's fields as it creates the elements. Clicks go through Call, which
 * ties a handler to a Ref of its dialog. The shop builder also leaves its tabs in a settled state,
 * while the rewards popup receives its list and tile template to fill the strip with later.
 */
#include "game/layout/RewardPopupsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/layout/DialogFrame.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/TextIds.h"
#include "game/rewards/PreviewItemAds.h"
#include "game/rewards/RewardAds.h"
#include "game/rewards/ShopAPI.h"

namespace RewardPopupsLayout {

using namespace LayoutKit;

namespace {

// Where things sit on the dialog panel (600 x 520): centres from its centre and sizes, in canvas units.
constexpr engine::Vector2 CLOSE_AT{258, 216};
// Centred at (258, 216), the button ends 6 units from the panel's right edge (258 + 36 = 294 of
// 300) and 8 from its top (216 + 36 = 252 of 260).
constexpr engine::Vector2 CLOSE_SIZE{72, 72};

constexpr float SHOP_COLUMN_X = 130; // either side of the middle
constexpr float SHOP_TAB_Y = 96;
// Two tabs 230 wide at 130 either side leave 30 between them (130 - 115 = 15 on each side of the
// middle) and end at 245, inside the half-width of 300.
constexpr engine::Vector2 SHOP_TAB_SIZE{230, 72};
constexpr float SHOP_OFFER_Y = -92;
// The offers' top edge is at -92 + 104 = 12, which is 48 below the tabs' lower edge at 96 - 36 =
// 60.
constexpr engine::Vector2 SHOP_OFFER_SIZE{208, 208};
constexpr engine::Vector2 SHOP_OFFER_ICON_SIZE{132, 132};
constexpr engine::Vector2 TAB_CAPTION_INSET{16, 6};

constexpr engine::Vector2 MODEL_AT{-170, -48};
constexpr engine::Vector2 MODEL_SIZE{180, 330};
constexpr engine::Vector2 STRIP_AT{90, -48};
// The strip begins exactly where the doll picture ends: 90 - 170 = -80 and -170 + 90 = -80.
// Widening either one makes them overlap unless its centre moves too.
constexpr engine::Vector2 STRIP_SIZE{340, 224};
// Sized for three columns and two rows: 3 x 104 + 2 x 12 = 336 of the strip's 340, and 2 x 104 +
// 12 = 220 of its 224. A seventh tile would start a third row, which needs 336 in height.
constexpr engine::Vector2 STRIP_CELL_SIZE{104, 104};
constexpr engine::Vector2 STRIP_SPACING{12, 12};
constexpr int STRIP_COLUMNS = 3;
constexpr engine::Vector2 TILE_ICON_SIZE{84, 84};

// The item's picture fills the room between the title and the claim button.
constexpr engine::Vector2 PREVIEW_AT{0, 12};
// Around y = 12 the frame spans from -113 to 137.
constexpr engine::Vector2 PREVIEW_FRAME_SIZE{250, 250};

constexpr TextStyle TAB_STYLE{.size = 30, .color = WHITE_TEXT, .shrinkTo = 16};
constexpr int TITLE_SMALLEST = 24;
constexpr int TITLE_LARGEST = 44;

// Makes a click callback from a dialog and one of its methods. Dialog is deduced from both
// arguments, so the handler must be declared in the dialog's own class: a pointer to an inherited
// method has the base's type and does not compile here.
template <class Dialog> auto Call(Dialog& dialog, void (Dialog::*handler)()) {
    return [target = dialog.template AsRef<Dialog>(), handler] {
        if (Dialog* d = target.Get()) (d->*handler)();
    };
}

// A title longer than the panel (the longer languages) shrinks rather than leave it.
void ShrinkTitle(engine::RectTransform& panel) {
    // Looks up the child by name, so it has to run after DialogFrame::Build. Without a "Title"
    // child or a Text on it, nothing changes.
    if (engine::Transform* title = panel.GetTransform().Find("Title"))
        if (auto* text = title->GetGameObject().GetComponent<engine::Text>()) {
            text->SetBestFit(true);
            text->SetBestFitSizes(TITLE_SMALLEST, TITLE_LARGEST);
        }
}

// Returns its argument so that it can wrap a Picture call in one expression.
engine::Image* Preserved(engine::Image* image) {
    image->SetPreserveAspect(true);
    return image;
}

// One offer: a card button named after its handler with the offer's picture on it.
engine::Ref<engine::GameObject> Offer(engine::Transform& panel, const char* name, float x, const char* icon,
                                      std::function<void()> onClick) {
    engine::RectTransform* card = LayoutKit::Button(name, panel, {x, SHOP_OFFER_Y}, SHOP_OFFER_SIZE,
                                                    "Pictures/UI/DressThumb.svg", std::move(onClick));
    Preserved(
        Picture(*Element("Icon", card->GetTransform(), {0, 0}, SHOP_OFFER_ICON_SIZE), icon, Presses::Pass));
    // The caller keeps the whole card, so showing or hiding it takes the picture and the button
    // along.
    return card->GetGameObject().AsRef();
}

void BuildShop(engine::GameObject& root) {
    auto* shop = root.AddComponent<ShopAPI>();
    engine::RectTransform* panel = DialogFrame::Build(root, *shop, TextId::SHOP_TITLE, -1);
    engine::Transform& body = panel->GetTransform();
    // Loaded before the tabs are made: the premium tab takes the pink sprite from _onClick at the
    // end of the setup.
    shop->_onClick = engine::Pictures::Load("Pictures/UI/ButtonPink.svg");
    shop->_noClick = engine::Pictures::Load("Pictures/UI/ButtonLilac.svg");

    // Each row joins a tab's place and caption to its handler and to the field that keeps its
    // image, so one loop can wire both tabs.
    const struct {
        const char* name;
        float x;
        int textId;
        void (ShopAPI::*handler)();
        engine::Ref<engine::Image> ShopAPI::*field;
    } tabs[] = {{"OnclickPremium", -SHOP_COLUMN_X, TextId::SHOP_PREMIUM, &ShopAPI::OnclickPremium,
                 &ShopAPI::_btnPremium},
                {"OnclickSpecial", SHOP_COLUMN_X, TextId::SHOP_SPECIAL, &ShopAPI::OnclickSpecial,
                 &ShopAPI::_btnSpecial}};
    for (const auto& tab : tabs) {
        engine::RectTransform* button =
            LayoutKit::Button(tab.name, body, {tab.x, SHOP_TAB_Y}, SHOP_TAB_SIZE,
                              "Pictures/UI/ButtonLilac.svg", Call(*shop, tab.handler));
        // The image that LayoutKit::Button put on the tab is kept, so its sprite can be swapped to
        // show which tab is chosen.
        shop->*tab.field = button->GetGameObject().GetComponent<engine::Image>()->AsRef<engine::Image>();
        LocalizedLabel(*Inset("Text", button->GetTransform(), TAB_CAPTION_INSET), "", tab.textId, TAB_STYLE);
    }

    // Both pairs use the same two places: OnclickPremium1 and OnClickSpecial1 are both centred at
    // (-130, -92). One pair has to be hidden while the other shows, and both lists are filled
    // before SetActivePremium is called below.
    shop->_premium = {Offer(body, "OnclickPremium1", -SHOP_COLUMN_X, "Pictures/UI/Gift.svg",
                            Call(*shop, &ShopAPI::OnclickPremium1)),
                      Offer(body, "OnclickPremium2", SHOP_COLUMN_X, "Pictures/UI/HomeMagic.svg",
                            Call(*shop, &ShopAPI::OnclickPremium2))};
    shop->_special = {Offer(body, "OnClickSpecial1", -SHOP_COLUMN_X, "Pictures/UI/Sparkle.svg",
                            Call(*shop, &ShopAPI::OnClickSpecial1)),
                      Offer(body, "OnClickSpecial2", SHOP_COLUMN_X, "Pictures/UI/HomeDaily.svg",
                            Call(*shop, &ShopAPI::OnClickSpecial2))};
    // Closed, it rests on the premium tab without a click.
    shop->SetActivePremium(true);
    // Both tabs were made lilac, so the resting one is turned pink here.
    if (engine::Image* premium = shop->_btnPremium.Get()) premium->SetSprite(shop->_onClick);

    LayoutKit::Button("OnClickBack", body, CLOSE_AT, CLOSE_SIZE, "Pictures/UI/DailyClose.svg",
                      Call(*shop, &ShopAPI::OnClickBack));
}

void BuildRewardItem(engine::GameObject& root) {
    // A tile has no dialog frame, so it adds its own RectTransform. Its size is the grid's cell
    // size, which keeps the two in step.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(STRIP_CELL_SIZE);
    Picture(*rect, "Pictures/UI/OnlineCell.svg", Presses::Pass);
    // The icon must stay the root's first child, because that is where the item is shown; anything
    // added to the tile belongs after it. 84 in a cell of 104 leaves a rim of 10.
    Preserved(Picture(*Element("Icon", root.GetTransform(), {0, 0}, TILE_ICON_SIZE),
                      "Pictures/UI/DressNone.svg", Presses::Pass));
}

void BuildPreviewItemAds(engine::GameObject& root) {
    auto* popup = root.AddComponent<PreviewItemAds>();
    engine::RectTransform* panel = DialogFrame::Build(root, *popup, TextId::WATCH_TO_UNLOCK, -1);
    ShrinkTitle(*panel);
    engine::Transform& body = panel->GetTransform();
    engine::RectTransform* frame = Element("Frame", body, PREVIEW_AT, PREVIEW_FRAME_SIZE);
    Picture(*frame, "Pictures/UI/DressThumb.svg", Presses::Pass);
    engine::RectTransform* preview = Element("_spritePreview", frame->GetTransform());
    // DressNone holds the place until the popup sets the item's own sprite.
    popup->_spritePreview =
        Picture(*preview, "Pictures/UI/DressNone.svg", Presses::Pass)->AsRef<engine::Image>();
    DialogFrame::AddButton(*panel, "OnClickClaim", TextId::CLAIM, DialogFrame::ButtonStyle::Main, 0, 1,
                           Call(*popup, &PreviewItemAds::OnClickClaim));
}

} // namespace

engine::Template ShopTemplate() {
    return engine::Template("ShopAPI", BuildShop);
}

engine::Template RewardItemTemplate() {
    return engine::Template("RewardItem", BuildRewardItem);
}

engine::Template RewardAdsTemplate(const RewardAdsSO* rewards) {
    // The callback captures the pointer, not the list, so each popup made from this template reads
    // the same rewards.
    return engine::Template("RewardAds", [rewards](engine::GameObject& root) {
        auto* popup = root.AddComponent<RewardAds>();
        engine::RectTransform* panel = DialogFrame::Build(root, *popup, TextId::REWARDS_TITLE, -1);
        engine::Transform& body = panel->GetTransform();
        popup->_rewardAdsSO = rewards;
        // The popup gets a template and not finished tiles: the strip is empty when this builder
        // ends.
        popup->_templeteItem = RewardItemTemplate();

        popup->_model = Preserved(Picture(*Element("_model", body, MODEL_AT, MODEL_SIZE),
                                          "Pictures/Doll/body.svg", Presses::Pass))
                            ->AsRef<engine::Image>();

        engine::RectTransform* strip = Element("_scrollRect", body, STRIP_AT, STRIP_SIZE);
        auto* scroll = strip->GetGameObject().AddComponent<engine::ScrollRect>();
        // Scrolling is off in both directions, so the strip serves as a fixed area and tiles
        // beyond two rows cannot be scrolled to.
        scroll->SetHorizontal(false);
        scroll->SetVertical(false);
        engine::RectTransform* content = Element("Content", strip->GetTransform(), {0, 0}, STRIP_SIZE);
        auto* grid = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize(STRIP_CELL_SIZE);
        grid->SetSpacing(STRIP_SPACING);
        // With the column count fixed, a fourth tile starts the second row; the centre alignment
        // keeps a short strip in the middle.
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, STRIP_COLUMNS);
        grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        scroll->SetContent(content);
        // The strip is its own viewport, and the content has the same size and centre.
        scroll->SetViewport(strip);
        popup->_scrollRect = scroll->AsRef<engine::ScrollRect>();

        LayoutKit::Button("OnClickBtnBack", body, CLOSE_AT, CLOSE_SIZE, "Pictures/UI/DailyClose.svg",
                          Call(*popup, &RewardAds::OnClickBtnBack));
    });
}

engine::Template PreviewItemAdsTemplate() {
    return engine::Template("PreviewItemAds", BuildPreviewItemAds);
}

} // namespace RewardPopupsLayout
