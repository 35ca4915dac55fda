/*
 * Describes the online reward popup as three nested templates: the popup's component is given the
 * card template, and each card's component the cell template. A template pairs a name with a
 * function that fills an empty root object, adding the component that runs it and storing
 * references to the children that component works with. No card or cell is made here, so the list
 * and the strips start out empty. Button clicks go back to the components through references that
 * are checked at the time of the click.
 */
#include "game/layout/OnlineRewardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/TextIds.h"
#include "game/rewards/CoolDownRewardOnline.h"
#include "game/rewards/ItemInShopReward.h"
#include "game/rewards/OnlineRewardAds.h"
#include "game/rewards/RewardOnlineData.h"

namespace OnlineRewardLayout {

using namespace LayoutKit;

namespace {

// Where things sit: centres from the parent's centre and sizes, in canvas units.
constexpr engine::Vector2 PANEL_SIZE{640, 1040};
// The title spans 418 to 538 in height while the panel ends at 520, so it stands 18 units above
// the panel's top edge.
constexpr engine::Vector2 TITLE_AT{0, 478};
constexpr engine::Vector2 TITLE_SIZE{500, 120};
constexpr engine::Vector2 TITLE_TEXT_AT{0, 10};
constexpr engine::Vector2 TITLE_TEXT_SIZE{380, 80};
// Reaches 4 units past the panel's right edge and 8 above its top. It also overlaps the title by
// 10 units (240 to 250 across), which costs it no presses because the title lets them pass.
constexpr engine::Vector2 CLOSE_AT{282, 486};
constexpr engine::Vector2 CLOSE_SIZE{84, 84};
// Covers -490 to 390 in height: 30 units above the panel's bottom edge and 28 below the title.
constexpr engine::Vector2 LIST_AT{0, -50};
constexpr engine::Vector2 LIST_SIZE{584, 880};
// Two cards take 8 + 300 + 16 + 300 + 8 = 632 units and fit the 880 of the list; three take 948,
// so scrolling starts with the third.
constexpr float LIST_SPACING = 16;
constexpr float LIST_PADDING = 8;

// 24 units narrower than the list, which leaves 12 free on each side of a centred card.
constexpr engine::Vector2 CARD_SIZE{560, 300};
// The card has two columns: the model from -259 to -119, then the strip and the state below it
// from -95 to 265, inside card edges at -280 and 280.
constexpr engine::Vector2 CARD_MODEL_AT{-189, 0};
constexpr engine::Vector2 CARD_MODEL_SIZE{140, 256};
constexpr engine::Vector2 CARD_STRIP_AT{85, 42};
constexpr engine::Vector2 CARD_STRIP_SIZE{360, 196};
// Together with the cell size this fills the strip: three columns take 3 * 104 + 2 * 12 = 336 of
// its 360 units, and two rows take 2 * 92 + 12 = 196, its exact height. Changing one of these
// means checking the others.
constexpr engine::Vector2 CARD_STRIP_SPACING{12, 12};
constexpr int CARD_STRIP_COLUMNS = 3;
// Spans -143 to -73, between the strip's lower edge at -56 and the card's at -150. The state
// buttons and the lock have to stay within its height of 70.
constexpr engine::Vector2 STATE_AT{85, -108};
constexpr engine::Vector2 STATE_SIZE{360, 70};
// The watch-video state: the countdown on the left, the button filling the rest of the state's width.
constexpr engine::Vector2 COUNTDOWN_AT{-132, 0};
constexpr engine::Vector2 COUNTDOWN_SIZE{96, 60};
// The button runs from -80 to 180, the state's right edge; the countdown runs from -180 to -84,
// which leaves 4 units between them.
constexpr engine::Vector2 ADS_AT{50, 0};
constexpr engine::Vector2 ADS_SIZE{260, 64};
constexpr engine::Vector2 ADS_TEXT_SIZE{236, 56};
constexpr engine::Vector2 STATE_BUTTON_SIZE{200, 66};
constexpr engine::Vector2 STATE_TEXT_SIZE{190, 56};
// Button captions sit a little above the middle, over the picture's lighter half.
constexpr engine::Vector2 CAPTION_AT{0, 2};
constexpr engine::Vector2 LOCK_SIZE{54, 64};

// Used both for the cell's own rectangle and for the grid in the card, so the two agree.
constexpr engine::Vector2 CELL_SIZE{104, 92};
constexpr engine::Vector2 CELL_ICON_SIZE{80, 80};
constexpr engine::Vector2 CELL_LOCK_AT{32, 26};
constexpr engine::Vector2 CELL_LOCK_SIZE{36, 42};
// Covers -48 to 0 in height, while the lock starts at 5, so the two marks don't overlap even if
// both are shown. It sticks out 2 units past the cell's right and bottom edges.
constexpr engine::Vector2 CELL_DONE_AT{30, -24};
constexpr engine::Vector2 CELL_DONE_SIZE{48, 48};

constexpr TextStyle TITLE_STYLE{.size = 44, .color = WHITE_TEXT, .shrinkTo = 24};
constexpr TextStyle COUNTDOWN_STYLE{.size = 28, .color = PLUM_TEXT};
// Wrapping and shrinking are switched on afterwards in BuildCard, whose upper font limit repeats
// this size; change both together.
constexpr TextStyle ADS_STYLE{.size = 18, .color = WHITE_TEXT};
constexpr TextStyle STATE_STYLE{.size = 28, .color = WHITE_TEXT};

// A state object of the card, hidden until the card shows it.
engine::RectTransform* State(const char* name, engine::Transform& card) {
    engine::RectTransform* state = Element(name, card, STATE_AT, STATE_SIZE);
    // All four states occupy the same rectangle, so the card must show one at a time or they would
    // be drawn over each other.
    state->GetGameObject().SetActive(false);
    return state;
}

// Fills one reward cell. The lock mark starts visible and the done mark hidden; from then on both
// are in the hands of ItemInShopReward through the references stored here.
void BuildCell(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CELL_SIZE);
    Picture(*rect, "Pictures/UI/OnlineCell.svg", Presses::Pass);
    auto* cell = root.AddComponent<ItemInShopReward>();
    engine::Transform& t = root.GetTransform();
    engine::Image* icon =
        Picture(*Element("icon", t, {0, 0}, CELL_ICON_SIZE), "Pictures/UI/DressNone.svg", Presses::Pass);
    // Keeps pictures of other proportions undistorted inside the 80 x 80 square.
    icon->SetPreserveAspect(true);
    cell->icon = icon->AsRef<engine::Image>();
    engine::RectTransform* locked = Element("_unlock", t, CELL_LOCK_AT, CELL_LOCK_SIZE);
    Picture(*locked, "Pictures/UI/DailyLock.svg", Presses::Pass);
    cell->_unlock = locked->GetGameObject().AsRef();
    engine::RectTransform* done = Element("_done", t, CELL_DONE_AT, CELL_DONE_SIZE);
    Picture(*done, "Pictures/UI/DailyClaimed.svg", Presses::Pass);
    done->GetGameObject().SetActive(false);
    cell->_done = done->GetGameObject().AsRef();
}

// Fills one card: the model on the left, the strip of cells on the right, and four hidden state
// objects below the strip. A state's whole object is what the card gets a reference to, so
// switching it also switches the buttons and labels inside.
void BuildCard(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CARD_SIZE);
    Picture(*rect, "Pictures/UI/OnlineCard.svg", Presses::Pass);
    auto* card = root.AddComponent<RewardOnlineData>();
    card->_templateReward = CellTemplate();
    // The click handlers hold this reference, not the raw pointer, and test it on every click, so
    // a click that finds no card does nothing.
    auto self = card->AsRef<RewardOnlineData>();
    engine::Transform& t = root.GetTransform();

    engine::Image* model = Picture(*Element("_model", t, CARD_MODEL_AT, CARD_MODEL_SIZE),
                                   "Pictures/Doll/body.svg", Presses::Pass);
    model->SetPreserveAspect(true);
    card->_model = model->AsRef<engine::Image>();

    engine::RectTransform* strip = Element("_scrollRect", t, CARD_STRIP_AT, CARD_STRIP_SIZE);
    auto* scroll = strip->GetGameObject().AddComponent<engine::ScrollRect>();
    // Both directions are off, so the strip stays put. Its content has a fixed size and no fitter,
    // unlike a ScrollColumn: six cells fit, and a seventh would start a third row and need 300
    // units of height where there are 196.
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
    engine::RectTransform* content = Element("Content", strip->GetTransform(), {0, 0}, CARD_STRIP_SIZE);
    auto* grid = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(CELL_SIZE);
    grid->SetSpacing(CARD_STRIP_SPACING);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, CARD_STRIP_COLUMNS);
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    scroll->SetContent(content);
    scroll->SetViewport(strip);
    card->_scrollRect = scroll->AsRef<engine::ScrollRect>();

    engine::RectTransform* watch = State("_watchVideo", t);
    // The countdown lives on the state object itself, which starts inactive, and is linked back to
    // its card through _reward.
    auto* countdown = watch->GetGameObject().AddComponent<CoolDownRewardOnline>();
    countdown->_reward = self;
    countdown->_textCoolDown =
        Label(*Element("_textCoolDown", watch->GetTransform(), COUNTDOWN_AT, COUNTDOWN_SIZE), "02:00",
              COUNTDOWN_STYLE)
            ->AsRef<engine::Text>();
    // This click goes to the countdown component, while the claim and try-on buttons call the card
    // directly.
    engine::RectTransform* ads =
        Button("OnclickAds", watch->GetTransform(), ADS_AT, ADS_SIZE, "Pictures/UI/ButtonLilac.svg",
               [widget = countdown->AsRef<CoolDownRewardOnline>()] {
                   if (CoolDownRewardOnline* w = widget.Get()) w->OnclickAds();
               });
    engine::RectTransform* watchLabel = Element("Label", ads->GetTransform(), CAPTION_AT, ADS_TEXT_SIZE);
    LocalizedLabel(*watchLabel, "Watch", TextId::WATCH_TO_UNLOCK, ADS_STYLE);
    // Longer in Russian: it takes two lines, and a smaller size if need be, rather than leave the button.
    auto* watchText = watchLabel->GetGameObject().GetComponent<engine::Text>();
    watchText->SetWrap(true);
    watchText->SetBestFit(true);
    // The text may go from 18 down to 12 to fit 236 x 56, the button's face less 12 units at each
    // side and 4 above and below.
    watchText->SetBestFitSizes(12, 18);
    card->_watchVideo = watch->GetGameObject().AsRef();

    engine::RectTransform* receive = State("_recieve", t);
    engine::RectTransform* claim = Button("OnClickRecieve", receive->GetTransform(), {0, 0},
                                          STATE_BUTTON_SIZE, "Pictures/UI/DailyClaimButton.svg", [self] {
                                              if (RewardOnlineData* c = self.Get()) c->OnClickRecieve();
                                          });
    LocalizedLabel(*Element("Label", claim->GetTransform(), CAPTION_AT, STATE_TEXT_SIZE), "Claim",
                   TextId::CLAIM, STATE_STYLE);
    card->_recieve = receive->GetGameObject().AsRef();

    engine::RectTransform* tryIt = State("_tryit", t);
    engine::RectTransform* wear = Button("OnclickTryIt", tryIt->GetTransform(), {0, 0}, STATE_BUTTON_SIZE,
                                         "Pictures/UI/ButtonPink.svg", [self] {
                                             if (RewardOnlineData* c = self.Get()) c->OnclickTryIt();
                                         });
    LocalizedLabel(*Element("Label", wear->GetTransform(), CAPTION_AT, STATE_TEXT_SIZE), "Try it on",
                   TextId::TRY_IT_ON, STATE_STYLE);
    card->_tryit = tryIt->GetGameObject().AsRef();

    // The one state without a button: its picture lets presses pass, so tapping the lock triggers
    // nothing on this card.
    engine::RectTransform* lock = State("_lock", t);
    Picture(*Element("Lock", lock->GetTransform(), {0, 0}, LOCK_SIZE), "Pictures/UI/DailyLock.svg",
            Presses::Pass);
    card->_lock = lock->GetGameObject().AsRef();
}

} // namespace

// Hands over the function without running it; BuildCell does its work on whatever root object the
// template is later applied to.
engine::Template CellTemplate() {
    return engine::Template("RewardItem", BuildCell);
}

engine::Template CardTemplate() {
    return engine::Template("RewardCard", BuildCard);
}

// The lambda keeps the bare rewards pointer and gives the same one to each popup it builds, so the
// data must outlive the template and its popups.
engine::Template PopupTemplate(const RewardOnlineSO* rewards) {
    return engine::Template("ShopOnlineReward", [rewards](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->Stretch();
        auto* popup = root.AddComponent<OnlineRewardAds>();
        popup->_rectTransform = rect->AsRef<engine::RectTransform>();
        popup->_rewardAdsSO = rewards;
        popup->_templateReward = CardTemplate();
        engine::Transform& t = root.GetTransform();

        // The mask takes every press outside the panel, so the screen behind stays still.
        popup->_mask = Tint(*FullScreen("_mask", t), POPUP_MASK, Presses::Take)->AsRef<engine::Image>();

        // The panel is a sibling of the mask, not its child, so the CanvasGroup added below acts
        // on the panel with its title, close button and list but leaves the dimming alone.
        engine::RectTransform* panel = Element("_panel", t, {0, 0}, PANEL_SIZE);
        // Opaque: what it hides of the screen behind is not drawn.
        engine::UISystem::AddCover(*Picture(*panel, "Pictures/UI/OnlinePanel.svg", Presses::Take));
        popup->_panel =
            panel->GetGameObject().AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
        engine::Transform& body = panel->GetTransform();

        engine::RectTransform* title = Element("Title", body, TITLE_AT, TITLE_SIZE);
        Picture(*title, "Pictures/UI/DailyTitle.svg", Presses::Pass);
        LocalizedLabel(*Element("Text", title->GetTransform(), TITLE_TEXT_AT, TITLE_TEXT_SIZE), "Online Gift",
                       TextId::ONLINE_REWARD_TITLE, TITLE_STYLE);
        Button("Disable", body, CLOSE_AT, CLOSE_SIZE, "Pictures/UI/DailyClose.svg",
               [self = popup->AsRef<OnlineRewardAds>()] {
                   if (OnlineRewardAds* p = self.Get()) p->Disable();
               });

        engine::RectTransform* viewport = Element("_scrollRectListReward", body, LIST_AT, LIST_SIZE);
        // The same rectangle serves as scroller and viewport. ScrollColumn makes the "Content"
        // child inside it, which is where the cards belong for the column to stack them.
        popup->_scrollRectListReward =
            ScrollColumn(*viewport, *viewport, LIST_SPACING, LIST_PADDING)->AsRef<engine::ScrollRect>();
    });
}

} // namespace OnlineRewardLayout
