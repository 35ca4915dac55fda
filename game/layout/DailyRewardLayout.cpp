/*
 * Builds the daily reward popup from two templates, one for the popup and one for a single day
 * cell. The popup's builder lays out the mask, the panel and a scrolling row whose content it
 * leaves empty, then gives ManagerDailyReward references to the parts it works with, the reward
 * list and the cell template. The cell's builder wires ItemDailyReward to its label, picture,
 * marks and button in the same way. Clicks travel back to these two components through references
 * that are checked at each click.
 */
#include "game/layout/DailyRewardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/layout/LayoutKit.h"
#include "game/localization/TextIds.h"
#include "game/rewards/ItemDailyReward.h"
#include "game/rewards/ManagerDailyReward.h"

namespace DailyRewardLayout {

using namespace LayoutKit;

namespace {

// Where things sit: centres from the parent's centre and sizes, in canvas units.
constexpr engine::Vector2 PANEL_SIZE{640, 720};
// Spans 258 to 378 above the panel's centre, so the ribbon stands 18 units over the panel's top
// edge at 360.
constexpr engine::Vector2 TITLE_AT{0, 318};
constexpr engine::Vector2 TITLE_SIZE{500, 120};
constexpr engine::Vector2 TITLE_TEXT_AT{0, 10};
constexpr engine::Vector2 TITLE_TEXT_SIZE{380, 80};
constexpr engine::Vector2 CLOSE_AT{282, 326};
constexpr engine::Vector2 CLOSE_SIZE{84, 84};
// Spans -310 to 190, which keeps the row under the title's lower edge at 258 and inside the
// panel's bottom at -360.
constexpr engine::Vector2 ROW_AT{0, -60};
constexpr engine::Vector2 ROW_SIZE{584, 500};

constexpr engine::Vector2 CELL_SIZE{184, 480};
// Three cells and two gaps take 3 * 184 + 2 * 10 = 572 of the row's 584 units, so widening either
// leaves little room before ROW_SIZE must grow too.
constexpr float CELL_SPACING = 10;
constexpr engine::Vector2 DAY_AT{0, 203};
constexpr engine::Vector2 DAY_SIZE{170, 60};
constexpr engine::Vector2 ITEM_AT{0, 25};
constexpr engine::Vector2 ITEM_SIZE{150, 150};
// The mark's right edge, 48 + 44 = 92, meets the cell's edge exactly, and it overlaps the lower
// right corner of the item's picture.
constexpr engine::Vector2 CLAIMED_AT{48, -30};
constexpr engine::Vector2 CLAIMED_SIZE{88, 88};
constexpr engine::Vector2 LOCKED_AT{0, -100};
constexpr engine::Vector2 LOCKED_SIZE{72, 84};
constexpr engine::Vector2 CLAIM_AT{0, -190};
constexpr engine::Vector2 CLAIM_SIZE{160, 72};
// The caption sits a little above the middle, over the button picture's lighter half.
constexpr engine::Vector2 CLAIM_TEXT_AT{0, 2};
constexpr engine::Vector2 CLAIM_TEXT_SIZE{150, 60};

constexpr TextStyle TITLE_STYLE{.size = 44, .color = WHITE_TEXT, .shrinkTo = 24};
constexpr TextStyle DAY_STYLE{.size = 34, .color = PLUM_TEXT};
constexpr TextStyle CLAIM_STYLE{.size = 30, .color = WHITE_TEXT};

void BuildCell(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CELL_SIZE);
    // The background, the item and both marks let presses through, which leaves them to the claim
    // button and to what lies behind the cell.
    Picture(*rect, "Pictures/UI/DailyCell.svg", Presses::Pass);
    auto* cell = root.AddComponent<ItemDailyReward>();
    engine::Transform& t = root.GetTransform();

    // A plain label with no text id: "DAY 1" stands until something writes the real day through
    // _txtDay.
    cell->_txtDay =
        Label(*Element("_txtDay", t, DAY_AT, DAY_SIZE), "DAY 1", DAY_STYLE)->AsRef<engine::Text>();

    // No picture is loaded here. Whatever is put in later keeps its proportions inside the 150 by
    // 150 square.
    auto* item = Element("_imgItem", t, ITEM_AT, ITEM_SIZE)->GetGameObject().AddComponent<engine::Image>();
    item->SetPreserveAspect(true);
    item->SetRaycastTarget(false);
    cell->_imgItem = item->AsRef<engine::Image>();

    engine::RectTransform* claimed = Element("_markClaimed", t, CLAIMED_AT, CLAIMED_SIZE);
    Picture(*claimed, "Pictures/UI/DailyClaimed.svg", Presses::Pass);
    // Both marks are handed over as whole game objects and stay active here; the template does not
    // decide which of them shows.
    cell->_markClaimed = claimed->GetGameObject().AsRef();

    engine::RectTransform* locked = Element("_markLocked", t, LOCKED_AT, LOCKED_SIZE);
    Picture(*locked, "Pictures/UI/DailyLock.svg", Presses::Pass);
    cell->_markLocked = locked->GetGameObject().AsRef();

    engine::RectTransform* claim =
        LayoutKit::Button("OnClickClaim", t, CLAIM_AT, CLAIM_SIZE, "Pictures/UI/DailyClaimButton.svg",
                          [self = cell->AsRef<ItemDailyReward>()] {
                              // The handler holds a reference, not a raw pointer, so a click that
                              // comes after the cell is gone does nothing.
                              if (ItemDailyReward* c = self.Get()) c->OnClickClaim();
                          });
    // The helper answers the button's rectangle, so the Button component is fetched from its
    // object. The result is used unchecked and relies on the helper having added one.
    cell->_btn = claim->GetGameObject().GetComponent<engine::Button>()->AsRef<engine::Button>();
    LocalizedLabel(*Element("Label", claim->GetTransform(), CLAIM_TEXT_AT, CLAIM_TEXT_SIZE), "Claim",
                   TextId::CLAIM, CLAIM_STYLE);
}

} // namespace

engine::Template CellTemplate() {
    return engine::Template("DailyCell", BuildCell);
}

// The builder captures only the pointer, so each copy reads the same list and none of them owns
// it.
engine::Template PopupTemplate(const DailyRewardSO* rewards) {
    return engine::Template("DailyReward", [rewards](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->Stretch();
        auto* popup = root.AddComponent<ManagerDailyReward>();
        popup->_rectTransform = rect->AsRef<engine::RectTransform>();
        popup->_dallyRewardSO = rewards;
        // Only the recipe for a cell is passed on; no cell is made while the popup is being built.
        popup->_templateDailyReward = CellTemplate();
        engine::Transform& t = root.GetTransform();

        // The mask takes every press outside the panel, so the screen behind stays still.
        popup->_mask = Tint(*FullScreen("_mask", t), POPUP_MASK, Presses::Take)->AsRef<engine::Image>();

        engine::RectTransform* panel = Element("_panel", t, {0, 0}, PANEL_SIZE);
        // Opaque: what it hides of the screen behind is not drawn.
        engine::UISystem::AddCover(*Picture(*panel, "Pictures/UI/DailyPanel.svg", Presses::Take));
        // The group sits on the panel and not on the root, so changing it affects the panel with
        // its children and leaves the mask alone.
        popup->_panel =
            panel->GetGameObject().AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
        engine::Transform& body = panel->GetTransform();

        engine::RectTransform* title = Element("Title", body, TITLE_AT, TITLE_SIZE);
        Picture(*title, "Pictures/UI/DailyTitle.svg", Presses::Pass);
        LocalizedLabel(*Element("Text", title->GetTransform(), TITLE_TEXT_AT, TITLE_TEXT_SIZE), "Daily Gift",
                       TextId::DAILY_REWARD_TITLE, TITLE_STYLE);

        LayoutKit::Button("OnclickBack", body, CLOSE_AT, CLOSE_SIZE, "Pictures/UI/DailyClose.svg",
                          [self = popup->AsRef<ManagerDailyReward>()] {
                              if (ManagerDailyReward* p = self.Get()) p->OnclickBack();
                          });

        // Three cells fit the panel; the row still scrolls if a wider layout ever lists more.
        engine::RectTransform* viewport = Element("_scroll", body, ROW_AT, ROW_SIZE);
        auto* scroll = viewport->GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        // The row moves sideways only and stops at its ends instead of being dragged past them.
        scroll->SetMovement(engine::ScrollRect::MovementType::Clamped);
        engine::RectTransform* content = Element("Content", viewport->GetTransform(), {0, 0}, ROW_SIZE);
        auto* row = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(CELL_SPACING);
        // Centring shares out the spare width: three cells of 572 units in all leave 6 units free
        // on each side of the 584.
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        popup->_scroll = scroll->AsRef<engine::ScrollRect>();
    });
}

} // namespace DailyRewardLayout
