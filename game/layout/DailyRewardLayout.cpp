#include "game/layout/DailyRewardLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/layout/PopupParts.h"
#include "game/localization/TextIds.h"
#include "game/rewards/ItemDailyReward.h"
#include "game/rewards/ManagerDailyReward.h"

namespace DailyRewardLayout {

namespace {

using PopupParts::Element;
using PopupParts::Label;
using PopupParts::LocalizedLabel;
using PopupParts::MaskColor;
using PopupParts::Picture;
using PopupParts::TitleText;
constexpr engine::Color DayText = PopupParts::BodyText;

constexpr engine::Vector2 CellSize{184, 480};
constexpr float CellSpacing = 10;

void BuildCell(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CellSize);
    Picture(*rect, "Pictures/UI/DailyCell.svg")->SetRaycastTarget(false);
    auto* cell = root.AddComponent<ItemDailyReward>();
    engine::Transform& t = root.GetTransform();

    cell->_txtDay =
        Label(*Element("_txtDay", t, {0, 203}, {170, 60}), "DAY 1", 34, DayText)->AsRef<engine::Text>();

    auto* item = Element("_imgItem", t, {0, 25}, {150, 150})->GetGameObject().AddComponent<engine::Image>();
    item->SetPreserveAspect(true);
    item->SetRaycastTarget(false);
    cell->_imgItem = item->AsRef<engine::Image>();

    engine::RectTransform* claimed = Element("_markClaimed", t, {48, -30}, {88, 88});
    Picture(*claimed, "Pictures/UI/DailyClaimed.svg")->SetRaycastTarget(false);
    cell->_markClaimed = claimed->GetGameObject().AsRef();

    engine::RectTransform* locked = Element("_markLocked", t, {0, -100}, {72, 84});
    Picture(*locked, "Pictures/UI/DailyLock.svg")->SetRaycastTarget(false);
    cell->_markLocked = locked->GetGameObject().AsRef();

    engine::RectTransform* claim = Element("OnClickClaim", t, {0, -190}, {160, 72});
    Picture(*claim, "Pictures/UI/DailyClaimButton.svg");
    auto* button = claim->GetGameObject().AddComponent<engine::Button>();
    button->onClick.AddListener([self = cell->AsRef<ItemDailyReward>()] {
        if (ItemDailyReward* c = self.Get()) c->OnClickClaim();
    });
    cell->_btn = button->AsRef<engine::Button>();
    LocalizedLabel(*Element("Label", claim->GetTransform(), {0, 2}, {150, 60}), "Claim", TextId::CLAIM, 30,
                   TitleText);
}

} // namespace

engine::Template CellTemplate() {
    return engine::Template("DailyCell", BuildCell);
}

engine::Template PopupTemplate(const DailyRewardSO* rewards) {
    return engine::Template("DailyReward", [rewards](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->Stretch();
        auto* popup = root.AddComponent<ManagerDailyReward>();
        popup->_rectTransform = rect->AsRef<engine::RectTransform>();
        popup->_dallyRewardSO = rewards;
        popup->_templateDailyReward = CellTemplate();
        engine::Transform& t = root.GetTransform();

        // The mask takes every press outside the panel, so the screen behind stays still.
        engine::RectTransform* mask = Element("_mask", t, {0, 0}, {0, 0});
        mask->Stretch();
        auto* maskImage = mask->GetGameObject().AddComponent<engine::Image>();
        maskImage->SetColor(MaskColor);
        popup->_mask = maskImage->AsRef<engine::Image>();

        engine::RectTransform* panel = Element("_panel", t, {0, 0}, {640, 720});
        Picture(*panel, "Pictures/UI/DailyPanel.svg");
        popup->_panel =
            panel->GetGameObject().AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
        engine::Transform& body = panel->GetTransform();

        engine::RectTransform* title = Element("Title", body, {0, 318}, {500, 120});
        Picture(*title, "Pictures/UI/DailyTitle.svg")->SetRaycastTarget(false);
        LocalizedLabel(*Element("Text", title->GetTransform(), {0, 10}, {380, 80}), "Daily Gift",
                       TextId::DAILY_REWARD_TITLE, 44, TitleText);

        engine::RectTransform* back = Element("OnclickBack", body, {282, 326}, {84, 84});
        Picture(*back, "Pictures/UI/DailyClose.svg");
        back->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(
            [self = popup->AsRef<ManagerDailyReward>()] {
                if (ManagerDailyReward* p = self.Get()) p->OnclickBack();
            });

        // Three cells fit the panel; the row still scrolls if a wider layout ever lists more.
        engine::RectTransform* viewport = Element("_scroll", body, {0, -60}, {584, 500});
        auto* scroll = viewport->GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetMovement(engine::ScrollRect::MovementType::Clamped);
        engine::RectTransform* content = Element("Content", viewport->GetTransform(), {0, 0}, {584, 500});
        auto* row = content->GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(CellSpacing);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        popup->_scroll = scroll->AsRef<engine::ScrollRect>();
    });
}

} // namespace DailyRewardLayout
