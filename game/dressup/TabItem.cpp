/*
 * Turns clicks on a catalog tab into a selection. A dress-up click enters at OnClickTab, is
 * counted for the tutorial, requests an interstitial and ends in ClickTab, which reports the tab,
 * passes it to Gameplay and lights the highlight. A home click skips the count and the report and
 * goes through the callback from SetHomeSelection instead. The click count is static, so all tabs
 * share it, while the catalog and the callback belong to each tab.
 */
#include "game/dressup/TabItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/ui/Image.h"
#include "game/core/CatalogSO.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemPictures.h"
#include "game/dressup/Gameplay.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/UserData.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/TutorialManager.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {
// The catalog whose tab opens without an interstitial and reports nothing.
constexpr std::string_view SKIN_CATALOG_NAME = "Skin";
// The tab click of a run on which the first-run tutorial points at the save button.
constexpr std::int32_t TUTORIAL_TAB_CLICK = 5;
} // namespace

void TabItem::InitTab(const CatalogSO* catalog) {
    _catalog = catalog;
    SelectedTab(false);
    if (catalog && !catalog->Preview().empty()) SetIconReview(LoadItemPicture(catalog->Preview()));
    SetAnimForTab();
}

// The flag is stored as soon as the animation starts, so a later InitTab, even of the same tab,
// takes the SetAnimation(false) path.
void TabItem::SetAnimForTab() {
    if (_catalog && _catalog->SlotID() == SLOT_ID::DRESS && !UserData::IS_TUS_CLICK_DRESS()) {
        SetAnimation(true);
        UserData::IS_TUS_CLICK_DRESS(true);
        return;
    }
    SetAnimation(false);
}

void TabItem::SetAnimation(bool enabled) {
    engine::AttentionAnimator* animator = _animator.Get();
    if (!animator) return;
    animator->SetEnabled(enabled);
    if (enabled && !animator->IsPlaying()) animator->Play("wobble");
}

void TabItem::OnClickTab() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
    if (_catalog && _catalog->SlotID() == SLOT_ID::DRESS) SetAnimation(false);
    CheckTutorial();
    SlectedTab();
}

void TabItem::OnClickTabItemInHome() {
    if (!_catalog || _catalog->SlotID() != SLOT_ID::ITEM_MODEL) ShowInterstitialAd();
    // Home::OnSelectedCatalogInHome darkens the previously selected tab but does not light the new
    // one, so the highlight is set here afterwards.
    if (_homeSelection) _homeSelection(*this);
    SelectedTab(true);
}

void TabItem::CheckTutorial() {
    ++indexSelected;
    // The test is for equality after the increment: click 5 can start the step, clicks 4 and 6
    // cannot.
    if (indexSelected != TUTORIAL_TAB_CLICK || platform::Prefs::GetInt(GameConst::ISTUTORIAL) != 0) return;
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetActiveTutorial_2();
}

void TabItem::SlectedTab() {
    if (!_catalog || _catalog->SlotID() != SLOT_ID::SKIN) ShowInterstitialAd();
    ClickTab();
}

void TabItem::ShowInterstitialAd() {
    if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
        ads->ShowInterstitials(false, nullptr);
}

void TabItem::ClickTab() {
    const std::string name = _catalog ? _catalog->CatalogName() : std::string();
    if (name != SKIN_CATALOG_NAME) {
        const bool firstChoice = platform::Prefs::GetInt(GameConst::FirstChoice, 0) == 0;
        KelvaneSDK::SDKManager::AddTrackingEvent(
            (firstChoice ? "Choose_item_first_" : "Choose_item_return_") + name);
    }
    DisplayColorPicker(false);
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->OnSelectCatalog(this);
    SelectedTab(true);
    // The key ends in the catalog name, so each named catalog has its own flag.
    platform::Prefs::SetInt(std::string(GameConst::TAB_ADS) + name, 1);
}

void TabItem::SelectedTab(bool isSelected) {
    if (engine::GameObject* highlight = _selected.Get()) highlight->SetActive(isSelected);
}

void TabItem::SetIconReview(engine::SpritePtr icon) {
    if (engine::Image* image = iconPewview.Get()) image->SetSprite(std::move(icon));
}

void TabItem::DisplayColorPicker(bool isDisplay) {
    if (ColorPicker* picker = ColorPicker::Instance()) picker->TogglePanel(isDisplay);
}

} // namespace Vestiary
