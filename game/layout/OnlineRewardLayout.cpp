#include "game/layout/OnlineRewardLayout.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/layout/PopupParts.h"
#include "game/localization/TextIds.h"
#include "game/rewards/CoolDownRewardOnline.h"
#include "game/rewards/ItemInShopReward.h"
#include "game/rewards/OnlineRewardAds.h"
#include "game/rewards/RewardOnlineData.h"

namespace OnlineRewardLayout {

namespace {

using PopupParts::BodyText;
using PopupParts::Element;
using PopupParts::Label;
using PopupParts::LocalizedLabel;
using PopupParts::Picture;
using PopupParts::TitleText;

// OnlinePanel.svg draws the list's well exactly behind LIST_AT / LIST_SIZE.
constexpr engine::Vector2 PANEL_SIZE{640, 1040};
constexpr engine::Vector2 LIST_AT{0, -50};
constexpr engine::Vector2 LIST_SIZE{584, 880};
constexpr engine::Vector2 CARD_SIZE{560, 300};
constexpr engine::Vector2 CELL_SIZE{104, 92};
constexpr engine::Vector2 STATE_SIZE{360, 70};
constexpr engine::Vector2 STATE_AT{85, -108};
// The watch-video state: the countdown on the left, the button filling the rest of the state's width.
constexpr engine::Vector2 COUNTDOWN_AT{-132, 0};
constexpr engine::Vector2 COUNTDOWN_SIZE{96, 60};
constexpr engine::Vector2 WATCH_BUTTON_AT{50, 0};
constexpr engine::Vector2 WATCH_BUTTON_SIZE{260, 64};
constexpr engine::Vector2 WATCH_LABEL_SIZE{236, 56};

engine::RectTransform* Button(const char* name, engine::Transform& parent, engine::Vector2 at,
                              engine::Vector2 size, const char* picture, std::function<void()> onClick) {
    engine::RectTransform* rect = Element(name, parent, at, size);
    Picture(*rect, picture);
    rect->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    return rect;
}

// A state object of the card, hidden until the card shows it.
engine::RectTransform* State(const char* name, engine::Transform& card) {
    engine::RectTransform* state = Element(name, card, STATE_AT, STATE_SIZE);
    state->GetGameObject().SetActive(false);
    return state;
}

void BuildCell(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CELL_SIZE);
    Picture(*rect, "Pictures/UI/OnlineCell.svg")->SetRaycastTarget(false);
    auto* cell = root.AddComponent<ItemInShopReward>();
    engine::Transform& t = root.GetTransform();
    engine::Image* icon = Picture(*Element("icon", t, {0, 0}, {80, 80}), "Pictures/UI/DressNone.svg");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    cell->icon = icon->AsRef<engine::Image>();
    engine::RectTransform* locked = Element("_unlock", t, {32, 26}, {36, 42});
    Picture(*locked, "Pictures/UI/DailyLock.svg")->SetRaycastTarget(false);
    cell->_unlock = locked->GetGameObject().AsRef();
    engine::RectTransform* done = Element("_done", t, {30, -24}, {48, 48});
    Picture(*done, "Pictures/UI/DailyClaimed.svg")->SetRaycastTarget(false);
    done->GetGameObject().SetActive(false);
    cell->_done = done->GetGameObject().AsRef();
}

void BuildCard(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(CARD_SIZE);
    Picture(*rect, "Pictures/UI/OnlineCard.svg")->SetRaycastTarget(false);
    auto* card = root.AddComponent<RewardOnlineData>();
    card->_templateReward = CellTemplate();
    auto self = card->AsRef<RewardOnlineData>();
    engine::Transform& t = root.GetTransform();

    engine::Image* model = Picture(*Element("_model", t, {-189, 0}, {140, 256}), "Pictures/Doll/body.svg");
    model->SetPreserveAspect(true);
    model->SetRaycastTarget(false);
    card->_model = model->AsRef<engine::Image>();

    engine::RectTransform* strip = Element("_scrollRect", t, {85, 42}, {360, 196});
    auto* scroll = strip->GetGameObject().AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
    engine::RectTransform* content = Element("Content", strip->GetTransform(), {0, 0}, {360, 196});
    auto* grid = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(CELL_SIZE);
    grid->SetSpacing({12, 12});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    scroll->SetContent(content);
    scroll->SetViewport(strip);
    card->_scrollRect = scroll->AsRef<engine::ScrollRect>();

    engine::RectTransform* watch = State("_watchVideo", t);
    auto* countdown = watch->GetGameObject().AddComponent<CoolDownRewardOnline>();
    countdown->_reward = self;
    countdown->_textCoolDown =
        Label(*Element("_textCoolDown", watch->GetTransform(), COUNTDOWN_AT, COUNTDOWN_SIZE), "02:00", 28,
              BodyText)
            ->AsRef<engine::Text>();
    engine::RectTransform* ads =
        Button("OnclickAds", watch->GetTransform(), WATCH_BUTTON_AT, WATCH_BUTTON_SIZE,
               "Pictures/UI/ButtonLilac.svg", [widget = countdown->AsRef<CoolDownRewardOnline>()] {
                   if (CoolDownRewardOnline* w = widget.Get()) w->OnclickAds();
               });
    engine::RectTransform* watchLabel = Element("Label", ads->GetTransform(), {0, 2}, WATCH_LABEL_SIZE);
    LocalizedLabel(*watchLabel, "Watch", TextId::WatchToUnlock, 18, TitleText);
    // Longer in Russian: it takes two lines, and a smaller size if need be, rather than leave the button.
    auto* watchText = watchLabel->GetGameObject().GetComponent<engine::Text>();
    watchText->SetWrap(true);
    watchText->SetBestFit(true);
    watchText->SetBestFitSizes(12, 18);
    card->_watchVideo = watch->GetGameObject().AsRef();

    engine::RectTransform* receive = State("_recieve", t);
    engine::RectTransform* claim = Button("OnClickRecieve", receive->GetTransform(), {0, 0}, {200, 66},
                                          "Pictures/UI/DailyClaimButton.svg", [self] {
                                              if (RewardOnlineData* c = self.Get()) c->OnClickRecieve();
                                          });
    LocalizedLabel(*Element("Label", claim->GetTransform(), {0, 2}, {190, 56}), "Claim", TextId::Claim, 28,
                   TitleText);
    card->_recieve = receive->GetGameObject().AsRef();

    engine::RectTransform* tryIt = State("_tryit", t);
    engine::RectTransform* wear = Button("OnclickTryIt", tryIt->GetTransform(), {0, 0}, {200, 66},
                                         "Pictures/UI/ButtonPink.svg", [self] {
                                             if (RewardOnlineData* c = self.Get()) c->OnclickTryIt();
                                         });
    LocalizedLabel(*Element("Label", wear->GetTransform(), {0, 2}, {190, 56}), "Try it on", TextId::TryItOn,
                   28, TitleText);
    card->_tryit = tryIt->GetGameObject().AsRef();

    engine::RectTransform* lock = State("_lock", t);
    Picture(*Element("Lock", lock->GetTransform(), {0, 0}, {54, 64}), "Pictures/UI/DailyLock.svg")
        ->SetRaycastTarget(false);
    card->_lock = lock->GetGameObject().AsRef();
}

} // namespace

engine::Template CellTemplate() {
    return engine::Template("RewardItem", BuildCell);
}

engine::Template CardTemplate() {
    return engine::Template("RewardCard", BuildCard);
}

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
        engine::RectTransform* mask = Element("_mask", t, {0, 0}, {0, 0});
        mask->Stretch();
        auto* maskImage = mask->GetGameObject().AddComponent<engine::Image>();
        maskImage->SetColor(PopupParts::MaskColor);
        popup->_mask = maskImage->AsRef<engine::Image>();

        engine::RectTransform* panel = Element("_panel", t, {0, 0}, PANEL_SIZE);
        Picture(*panel, "Pictures/UI/OnlinePanel.svg");
        popup->_panel =
            panel->GetGameObject().AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
        engine::Transform& body = panel->GetTransform();

        engine::RectTransform* title = Element("Title", body, {0, 478}, {500, 120});
        Picture(*title, "Pictures/UI/DailyTitle.svg")->SetRaycastTarget(false);
        LocalizedLabel(*Element("Text", title->GetTransform(), {0, 10}, {380, 80}), "Online Gift",
                       TextId::OnlineRewardTitle, 44, TitleText);
        Button("Disable", body, {282, 486}, {84, 84}, "Pictures/UI/DailyClose.svg",
               [self = popup->AsRef<OnlineRewardAds>()] {
                   if (OnlineRewardAds* p = self.Get()) p->Disable();
               });

        engine::RectTransform* viewport = Element("_scrollRectListReward", body, LIST_AT, LIST_SIZE);
        auto* scroll = viewport->GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetMovement(engine::ScrollRect::MovementType::Elastic);
        engine::RectTransform* content = Element("Content", viewport->GetTransform(), {0, 0}, {0, 0});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        auto* column = content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        column->SetSpacing(16);
        column->SetPadding({.left = 0, .right = 0, .top = 8, .bottom = 8});
        column->SetChildAlignment(engine::TextAnchor::UpperCenter);
        content->GetGameObject().AddComponent<engine::ContentSizeFitter>()->SetFit(
            engine::ContentSizeFitter::FitMode::Unconstrained,
            engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        popup->_scrollRectListReward = scroll->AsRef<engine::ScrollRect>();
    });
}

} // namespace OnlineRewardLayout
