/*
 * Runs the dress-up screen: it fills the catalog tabs and the thumbnail list, passes choices on to
 * the doll's ModelController, and handles the sliding panels, the gift drop and the end of a save.
 * Selecting a tab goes through OnSelectCatalog to UpdatePreviewContent, which refills the reused
 * thumbnails and marks the piece the doll wears. Much of the rest depends on _selectedTab, which
 * decides the slot to clear and whether the palette applies. PrepareVisit may build tabs and
 * thumbnails ahead of StartGameplay; what is not ready by then is made on demand. OnclickDownload
 * stores the doll and, on success, leaves through ChangeScene.
 */
#include "game/dressup/Gameplay.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "game/core/CatalogSO.h"
#include "game/core/ColorPicker.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemModel.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/core/ModelController.h"
#include "game/dressup/GiftCoolDown.h"
#include "game/dressup/ItemPreview.h"
#include "game/dressup/TabItem.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/UserData.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {

// Slid out, the list and the panel leave the screen, wholly, and the doll stands in the middle.
constexpr engine::Vector2 LIST_HIDDEN{20, -667};
constexpr engine::Vector2 LEFT_HIDDEN{-50, 0};
constexpr float CAMERA_HIDDEN_X = 0;
constexpr float SELECTED_TAB_SCALE = 1.1f;
// DropGift gives the falling tween this id, and KillDropGift and OnclickDownload stop it by the
// same id.
constexpr const char* GIFT_DROP_ID = "idDrop";
// "complete_level" counts saves up to this many, each with its "completed_level_" event.
constexpr int LAST_COMPLETED_LEVEL = 20;

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// On a canvas the gift and its points are placed by their rectangles (same parent and anchors), elsewhere
// by their transforms.
engine::Tween FallTo(engine::GameObject& gift, engine::GameObject& end) {
    // Both objects need a rectangle for the anchored move. If one lacks it, world positions are
    // used for both, so the two kinds of coordinates never mix. ResetGift chooses by the same test
    // and must stay in step with this.
    auto* giftRect = gift.GetComponent<engine::RectTransform>();
    auto* endRect = end.GetComponent<engine::RectTransform>();
    if (giftRect && endRect)
        return engine::Tweens::AnchorPos(*giftRect, endRect->AnchoredPosition(), Gameplay::GIFT_FALL);
    return engine::Tweens::Move(gift.GetTransform(), end.GetTransform().Position(), Gameplay::GIFT_FALL);
}

// The first live piece of spares, taken out of them and out of the holder: at the scene's root, awake and
// active, as a fresh copy of its template would be. Null when none is left.
template <class T> T* TakeSpare(std::vector<engine::Ref<T>>& spares) {
    // References whose object has been destroyed are dropped on the way, so the loop ends either
    // with a live piece or with an empty list.
    while (!spares.empty()) {
        T* spare = spares.front().Get();
        spares.erase(spares.begin());
        if (!spare) continue;
        // Leaving the inactive holder is what lets the copy become active, since a child of an
        // inactive object stays inactive itself.
        spare->GetTransform().SetParent(nullptr, true);
        return spare;
    }
    return nullptr;
}

} // namespace

void Gameplay::Awake() {
    // The tab count belongs to the run, and a run restarted in the same process starts from none.
    TabItem::indexSelected = 0;
    // A camera set beforehand is kept; the main camera is just the fallback.
    if (!cam) {
        if (engine::Camera* main = engine::Camera::Main()) cam = main->AsRef<engine::Camera>();
    }
}

ModelController* Gameplay::Model() const {
    return _model.Get();
}

// A source set in _itemSource replaces the shared database entirely for the list, and for the work
// done ahead as well.
std::vector<const ItemSO*> Gameplay::ItemsOf(const CatalogSO& catalog) const {
    return _itemSource ? _itemSource(catalog) : ItemDatabase::Shared().ListItems(catalog);
}

// Loads the worn pictures of the current tab in small batches, so that no single frame pays for
// the whole list. With a batch of 2 and 5 items, three frames would take 2, 2 and 1. An empty or
// finished list returns at the first test.
void Gameplay::Update() {
    if (_wornPreloaded >= _wornToPreload.size() || engine::Time::FrameCount() < _wornPreloadFrom) return;
    const std::size_t count = std::min(WORN_PRELOADS_PER_FRAME, _wornToPreload.size() - _wornPreloaded);
    PreloadWornPictures(std::span(_wornToPreload).subspan(_wornPreloaded, count));
    _wornPreloaded += count;
}

// The holder stays after the routine ends, so its live reference also marks the work as done and
// further calls do nothing.
void Gameplay::PrepareVisit() {
    if (_makeAhead.IsRunning() || _madeAhead) return;
    _makeAhead = StartRoutine(MakeAhead());
}

engine::Routine Gameplay::MakeAhead() {
    // At the scene's origin, where a copy of a template starts; inactive, so that the copies made under
    // it wake only when a visit takes them.
    engine::GameObject* holder = engine::GameObject::Create("MadeAhead");
    // Switched off before any copy is made under it; otherwise the copies would wake at once.
    holder->SetActive(false);
    _madeAhead = holder->AsRef();
    struct Tab {
        const CatalogSO* catalog;
        std::vector<const ItemSO*> items;
    };
    std::vector<Tab> tabs;
    std::size_t largest = 0;
    for (const CatalogSO* catalog : _listCatalog) {
        if (!catalog) continue;
        tabs.push_back({catalog, ItemsOf(*catalog)});
        // The thumbnail list is shared by the tabs, so the largest catalog decides how many are
        // needed: catalogs of 12, 30 and 7 items call for 30, not 49.
        largest = std::max(largest, tabs.back().items.size());
    }
    // The holder is looked up again for each copy, because it may be destroyed while the routine
    // waits between frames. The result is then null and the routine ends.
    auto make = [this](const engine::Template& from) -> engine::GameObject* {
        engine::GameObject* parent = _madeAhead.Get();
        return parent ? from.Instantiate(&parent->GetTransform()) : nullptr;
    };
    // Compares with the full catalog list, empty entries included, because InitTabCatalog makes a
    // tab for those too. Once a visit has built its tabs, no more spares are made.
    while (_listTab.empty() && _spareTabs.size() < _listCatalog.size()) {
        engine::GameObject* made = make(_templateTabCatalogVertical);
        auto* tab = made ? made->GetComponent<TabItem>() : nullptr;
        if (!tab) co_return;
        _spareTabs.push_back(tab->AsRef<TabItem>());
        co_await engine::NextFrame{};
    }
    // Counts thumbnails already in the list together with the spares, because a visit may take
    // some while this routine waits. With 30 needed, 10 in use and 15 spare, 5 more are made.
    while (_listPreview.size() + _sparePreviews.size() < largest) {
        engine::GameObject* made = make(_templateItemPreviewVertical);
        auto* preview = made ? made->GetComponent<ItemPreview>() : nullptr;
        if (!preview) co_return;
        _sparePreviews.push_back(preview->AsRef<ItemPreview>());
        co_await engine::NextFrame{};
    }
    // A tab's own picture and its thumbnails' pictures, a tab a frame.
    for (const Tab& tab : tabs) {
        if (!tab.catalog->Preview().empty()) LoadItemPicture(tab.catalog->Preview());
        for (const ItemSO* item : tab.items)
            if (item) ItemPreview::PrepareThumbnail(*item);
        co_await engine::NextFrame{};
    }
    // Last, so that the picture store, which lets go of what was used longest ago, still has them.
    if (ModelController* model = Model()) model->LoadDefaultPictures();
}

// Falls back to a fresh copy when the spares run out or were never made, so a visit does not
// depend on PrepareVisit.
TabItem* Gameplay::TakeTab() {
    if (TabItem* spare = TakeSpare(_spareTabs)) return spare;
    return _templateTabCatalogVertical.Instantiate<TabItem>();
}

ItemPreview* Gameplay::TakePreview() {
    if (ItemPreview* spare = TakeSpare(_sparePreviews)) return spare;
    return _templateItemPreviewVertical.Instantiate<ItemPreview>();
}

engine::GameObject* Gameplay::BtnDownload() const {
    return btn_Download.Get();
}
TabItem* Gameplay::SelectedTab() const {
    return _selectedTab.Get();
}
ItemPreview* Gameplay::SelectedPreview() const {
    return _selectedPreview.Get();
}

void Gameplay::StartGameplay() {
    SetActive(btn_Download, true);
    if (ModelController* model = Model()) model->GetGameObject().SetActive(true);
    // One drop per visit: a drop left waiting by an earlier visit must not fall into this one.
    StopRoutine(_dropGift);
    // Keep the handle: the next visit and KillDropGift need it to stop a drop that is still
    // waiting.
    _dropGift = StartRoutine(DropGift());
    InitTabCatalog();
    // Done after InitTabCatalog, whose click on the first tab may scroll the row; the row then
    // starts at its beginning with no leftover motion.
    if (engine::ScrollRect* tabs = _tabCatalogContent.Get()) {
        tabs->SetHorizontalNormalizedPosition(0);
        tabs->SetVerticalNormalizedPosition(1);
        tabs->StopMovement();
    }
}

// The tabs are built on the first visit and kept. Later visits skip the building and just click
// the first tab again.
void Gameplay::InitTabCatalog() {
    if (_listTab.empty()) {
        engine::ScrollRect* row = _tabCatalogContent.Get();
        engine::RectTransform* content = row ? row->Content() : nullptr;
        for (const CatalogSO* catalog : _listCatalog) {
            TabItem* tab = TakeTab();
            if (!tab) continue;
            engine::GameObject& object = tab->GetGameObject();
            // Numbered by the tabs made so far, not by catalog position, so a tab that could not
            // be made leaves no gap in the names.
            object.SetName("Tab" + std::to_string(_listTab.size()));
            object.SetActive(true);
            if (content) object.GetTransform().SetParent(&content->GetTransform(), true);
            // Set after the parent, so the tab ends at scale 1 whatever the change of parent did
            // to it.
            object.GetTransform().SetLocalScale(engine::Vector3::One());
            tab->InitTab(catalog);
            _listTab.push_back(tab->AsRef<TabItem>());
        }
    }
    if (!_listTab.empty()) {
        if (TabItem* first = _listTab.front().Get()) first->OnClickTab();
    }
}

void Gameplay::SetItemWhenCreateDoll() {
    ModelController* model = Model();
    if (!model) return;
    model->CheckUnderwear();
    model->CheckBra();
    model->SetItemDefault();
    model->ShowEff();
}

void Gameplay::ReloadItemWhenEdit(const std::vector<const ItemSO*>& items) {
    if (ModelController* model = Model()) model->SetItemsForModel(&items);
}

// The unlocks are recorded before the doll is dressed, and a missing record store does not stop
// the dressing. ReloadItem makes the same model call without recording anything.
void Gameplay::SetItemRewardOnline(const std::vector<const ItemSO*>& list) {
    if (UserData* records = UserData::Instance()) {
        for (const ItemSO* item : list)
            if (item) records->SaveUnlockData(*item);
    }
    if (ModelController* model = Model()) model->SetItemsInRewardOnline(&list);
}

void Gameplay::ReloadItem(const std::vector<const ItemSO*>& items) {
    if (ModelController* model = Model()) model->SetItemsInRewardOnline(&items);
}

void Gameplay::CheckUnderwear() {
    if (ModelController* model = Model()) model->CheckUnderwear();
}
void Gameplay::CheckBra() {
    if (ModelController* model = Model()) model->CheckBra();
}
void Gameplay::AddHairAndEyesDefault() {
    if (ModelController* model = Model()) model->SetItemDefault();
}
void Gameplay::ShowEffectModel() {
    if (ModelController* model = Model()) model->ShowEff();
}
void Gameplay::ClearCacheModel() {
    if (ModelController* model = Model()) model->ClearCache();
}
void Gameplay::UpdateModel(const ItemSO* item) {
    if (ModelController* model = Model()) model->UpdateItem(item);
}
void Gameplay::ClearAllSlotInModel() {
    if (ModelController* model = Model()) model->ClearAllSlot();
}

void Gameplay::DeleteDataDoll() {
    if (ModelController* model = Model()) model->DeleteDataModel();
}

void Gameplay::ScrollPreviewToTop() {
    if (engine::ScrollRect* list = _previewContent.Get()) list->ScrollToTop();
}

// Clicking the tab that is already selected scrolls the list back to the top and changes nothing
// else; ReLoadTabItem is the way to refill it.
void Gameplay::OnSelectCatalog(TabItem* tab) {
    ScrollPreviewToTop();
    if (!tab || tab == _selectedTab.Get()) return;
    tab->GetTransform().SetLocalScale({SELECTED_TAB_SCALE, SELECTED_TAB_SCALE, SELECTED_TAB_SCALE});
    if (TabItem* previous = _selectedTab.Get()) {
        previous->SelectedTab(false);
        previous->GetTransform().SetLocalScale(engine::Vector3::One());
    }
    // Must be set before UpdatePreviewContent, which reads the selected tab to find the worn piece
    // and to decide about the palette.
    _selectedTab = tab->AsRef<TabItem>();
    // Grown, a tab at the row's end would be cut by it.
    engine::ScrollRect* row = _tabCatalogContent.Get();
    if (auto* rect = tab->GetGameObject().GetComponent<engine::RectTransform>(); row && rect)
        row->ScrollToShow(*rect);
    UpdatePreviewContent(tab->Catalog());
}

// Refills the list in place for a catalog; a null catalog leaves it empty with its thumbnails
// hidden. Thumbnail i shows item i, and the loops below rely on that match.
void Gameplay::UpdatePreviewContent(const CatalogSO* catalog) {
    if (ItemPreview* selected = _selectedPreview.Get()) selected->SelectPreview(false);
    // Thumbnails are reused between tabs. If number 3 stayed selected and the new tab's hidden
    // worn piece also fell on number 3, SelectPreviewNone would see no change and leave it
    // unmarked.
    _selectedPreview.Reset();

    _listItemData.clear();
    if (catalog) _listItemData = ItemsOf(*catalog);
    // The thumbnails were made while the game loaded; the pieces they put on are made from the next
    // frame on, while the player looks at the list.
    _wornToPreload = _listItemData;
    _wornPreloaded = 0;
    // Waits for the next frame even if Update has yet to run in this one: a tab opened in frame
    // 100 starts loading in frame 101.
    _wornPreloadFrom = engine::Time::FrameCount() + 1;

    // The worn item, not its drawing object: the clicks below may replace the object. A piece hidden
    // under another one counts as worn too: clicking the none thumbnail instead would take it off.
    const ItemSO* worn = nullptr;
    bool wornHidden = false;
    const TabItem* tab = _selectedTab.Get();
    ModelController* model = Model();
    if (tab && tab->Catalog() && model) {
        // The slot may be absent from the cache, or present with a drawing object that is gone;
        // both count as nothing worn.
        if (const auto* entry = model->SlotCache().Find(tab->Catalog()->SlotID())) {
            if (const ItemModel* object = entry->Get()) {
                worn = object->ItemData();
                wornHidden = !object->GetGameObject().ActiveSelf();
            }
        }
    }

    bool found = false;
    for (std::size_t i = 0; i < _listItemData.size(); ++i) {
        AddPreviewContent(_listItemData[i], static_cast<int>(i), false);
        if (worn && _listItemData[i] == worn) {
            if (ItemPreview* preview = _listPreview[i].Get()) {
                if (wornHidden)
                    SelectWornHidden(preview);
                else
                    preview->OnClickItem();
            }
            // Set even when the thumbnail object no longer exists: the piece is still worn, and
            // the none click below would take it off.
            found = true;
        }
    }
    // With nothing worn from this catalog, a leading none entry is clicked. A catalog that does
    // not begin with one starts with nothing selected.
    if (!found && !_listItemData.empty() && _listItemData.front() && _listItemData.front()->IsNone()) {
        if (ItemPreview* preview = _listPreview.front().Get()) preview->OnClickItem();
    }
    // Surplus thumbnails are hidden, not destroyed, so a longer tab can use them again: with 30
    // made and 12 items, numbers 12 to 29 go dark.
    for (std::size_t i = _listItemData.size(); i < _listPreview.size(); ++i)
        if (ItemPreview* preview = _listPreview[i].Get()) preview->GetGameObject().SetActive(false);
}

// Shows an item in the thumbnail at index, making thumbnails up to that index when the list is too
// short. A negative index, or a place whose thumbnail was destroyed, shows nothing.
void Gameplay::AddPreviewContent(const ItemSO* data, int index, bool isSelected) {
    if (index < 0) return;
    ItemPreview* preview = nullptr;
    if (static_cast<std::size_t>(index) < _listPreview.size()) {
        preview = _listPreview[index].Get();
    } else {
        // Any gap is filled on the way, but the item goes to the last one made. With 3 thumbnails
        // and index 5, numbers 3, 4 and 5 are made and number 5 gets the data.
        while (_listPreview.size() <= static_cast<std::size_t>(index)) {
            ItemPreview* made = TakePreview();
            if (!made) return;
            made->GetGameObject().SetName("Item" + std::to_string(_listPreview.size()));
            _listPreview.push_back(made->AsRef<ItemPreview>());
            preview = made;
        }
    }
    if (!preview) return;
    engine::GameObject& object = preview->GetGameObject();
    object.SetActive(true);
    engine::ScrollRect* list = _previewContent.Get();
    if (engine::RectTransform* content = list ? list->Content() : nullptr)
        object.GetTransform().SetParent(&content->GetTransform(), true);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    preview->InitItem(data);
    if (isSelected) SelectPreview(preview);
}

void Gameplay::ReLoadTabItem() {
    if (TabItem* tab = _selectedTab.Get()) UpdatePreviewContent(tab->Catalog());
}

// Marks the thumbnail and puts its item on the doll. The old mark is removed before the new one is
// set, so choosing the same thumbnail again leaves it marked and updates the model once more.
void Gameplay::SelectPreview(ItemPreview* preview) {
    if (!preview) return;
    if (ItemPreview* previous = _selectedPreview.Get()) previous->SelectPreview(false);
    preview->SelectPreview(true);
    _selectedPreview = preview->AsRef<ItemPreview>();
    UpdateModel(preview->ItemData());
}

void Gameplay::SelectWornHidden(ItemPreview* preview) {
    // Wearing it again would evict the piece that covers it, so it is only selected; a hair tab still
    // shows its palette.
    SelectPreviewNone(preview);
    if (CheckTabHasColor()) preview->DisplayColorPicker(true);
}

// Moves the mark without touching the doll, which is what sets it apart from SelectPreview.
// Choosing the marked thumbnail again does nothing.
void Gameplay::SelectPreviewNone(ItemPreview* preview) {
    if (!preview || preview == _selectedPreview.Get()) return;
    if (ItemPreview* previous = _selectedPreview.Get()) previous->SelectPreview(false);
    preview->SelectPreview(true);
    _selectedPreview = preview->AsRef<ItemPreview>();
}

// Empties the slot of the selected tab, then runs the checks tied to that slot. The checks come
// after the clearing so that they look at the doll without the removed piece. A slot matches at
// most one branch: a dress runs both underwear checks, a jacket the inner upper one, and hair
// none.
void Gameplay::ClearSlotInModel() {
    const TabItem* tab = _selectedTab.Get();
    ModelController* model = Model();
    if (!tab || !tab->Catalog() || !model) return;
    const SLOT_ID slot = tab->Catalog()->SlotID();
    model->ClearSlotInModelClickNone(slot);
    if (slot == SLOT_ID::DRESS) {
        model->CheckBra();
        model->CheckUnderwear();
    } else if (slot == SLOT_ID::JACKET) {
        model->CheckHasInnerUpper();
    }
    if (slot == SLOT_ID::LOWER || slot == SLOT_ID::INNER_LOWER) {
        model->CheckUnderwear();
    } else if (slot == SLOT_ID::UPPER || slot == SLOT_ID::INNER_UPPER) {
        model->CheckBra();
    }
}

void Gameplay::OnClickDelete() {
    PlayClick();
    ModelController* model = Model();
    if (!model) return;
    // Cleared before the two checks, so that they work on the emptied doll.
    model->ClearAllSlot();
    model->CheckBra();
    model->CheckUnderwear();
}

bool Gameplay::CheckTabHasColor() const {
    const TabItem* tab = _selectedTab.Get();
    if (!tab || !tab->Catalog()) return false;
    const SLOT_ID slot = tab->Catalog()->SlotID();
    return slot == SLOT_ID::HAIR_FRONT || slot == SLOT_ID::HAIR_BACK;
}

ItemModel* Gameplay::ModelChangeColor() const {
    const TabItem* tab = _selectedTab.Get();
    ModelController* model = Model();
    return model && tab ? model->ModelChangeColor(tab->Catalog()) : nullptr;
}

void Gameplay::ChangeItemColor(engine::Color color) {
    if (ModelController* model = Model()) model->UpdateHairColor(color);
}

// Outside the two hair tabs the palette is left as it is, whichever way isShown points.
void Gameplay::ViewAll(bool isShown) {
    if (!ColorPicker::Exists() || !CheckTabHasColor()) return;
    if (ColorPicker* picker = ColorPicker::Instance()) picker->TogglePanel(isShown);
}

// Slides the list, the left panel and the camera between their two positions. check is true while
// the panels are in view, so a click then slides them out, hides the save button and leaves check
// false; the next click reverses this.
void Gameplay::OnClickMove(float time) {
    PlayClick();
    const bool slideOut = check;
    const char* id = slideOut ? "moveOut" : "moveIn";
    // A click in mid-slide would otherwise leave the earlier tweens pulling the same objects the
    // opposite way.
    engine::Tweens::Kill(slideOut ? "moveIn" : "moveOut");
    engine::ScrollRect* list = _previewContent.Get();
    if (engine::RectTransform* rect =
            list ? list->GetGameObject().GetComponent<engine::RectTransform>() : nullptr)
        engine::Tweens::AnchorPos(*rect, slideOut ? LIST_HIDDEN : LIST_SHOWN, time).SetId(id);
    if (engine::RectTransform* left = _functions_Left.Get())
        engine::Tweens::AnchorPos(*left, slideOut ? LEFT_HIDDEN : LEFT_SHOWN, time).SetId(id);
    SetActive(btn_Download, !slideOut);
    if (engine::Camera* camera = cam.Get())
        engine::Tweens::MoveAxis(camera->GetTransform(), engine::Axis::X,
                                 slideOut ? CAMERA_HIDDEN_X : CAMERA_SHOWN_X, time)
            .SetId(id);
    ViewAll(!slideOut);
    // Flipped at once, not when the tweens end, so a click during the slide turns it back.
    // ResumeAfterFailedSave relies on this flag too.
    check = !slideOut;
}

// Centres the camera and closes the palette without changing check, so ResumeAfterFailedSave can
// still tell which layout to restore.
void Gameplay::PrepareCaptureImage() {
    if (engine::Camera* camera = cam.Get()) camera->GetTransform().SetPosition({0, 0, -10});
    if (ColorPicker* picker = ColorPicker::Instance()) picker->TogglePanel(false);
}

// Stores the doll and starts leaving the screen. It returns false when there is no model or the
// save fails, before the preferences, the gift or the scene are touched, so the player can carry
// on.
bool Gameplay::OnclickDownload() {
    ModelController* model = Model();
    if (!model) return false;
    if (!model->GetGameObject().ActiveSelf()) model->GetGameObject().SetActive(true);
    const ModelController::SaveResult result = model->GetAllItemInModel();
    if (result == ModelController::SaveResult::Failed) return false;

    platform::Prefs::SetInt(GameConst::FirstChoice, 1);
    engine::Tweens::Kill(GIFT_DROP_ID);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundSaveDoll();
    if (result == ModelController::SaveResult::Edited)
        IdDollEdit = platform::Prefs::GetInt(GameConst::PLAYER_DATA_CURRENT_EDIT);
    const int completed = platform::Prefs::GetInt(GameConst::COMPLETE_LEVEL);
    // Going from 4 stores 5 and reports "completed_level_5". The last step is 19 to 20; from 20
    // on, or for a negative value, nothing is stored or sent.
    if (completed >= 0 && completed < LAST_COMPLETED_LEVEL) {
        platform::Prefs::SetInt(GameConst::COMPLETE_LEVEL, completed + 1);
        KelvaneSDK::SDKManager::PushAFEvent("completed_level_" + std::to_string(completed + 1));
    }
    ChangeScene();
    return true;
}

// Leaves through the transition hook if one is set, otherwise straight away. The doll's data is
// deleted inside the callback, so the doll keeps its pieces until the transition runs it.
void Gameplay::ChangeScene() {
    if (_leaveHooks.setDoneTutorial2) _leaveHooks.setDoneTutorial2();
    // Holds a reference rather than this, because the hook may run the callback later, when the
    // screen could already be destroyed.
    auto leave = [self = AsRef<Gameplay>()] {
        Gameplay* gameplay = self.Get();
        if (!gameplay) return;
        gameplay->DeleteDataDoll();
        if (gameplay->_leaveHooks.changeSceneToHome) gameplay->_leaveHooks.changeSceneToHome();
        if (platform::Prefs::GetInt(GameConst::TUTORIDAL_3) == 1 && gameplay->_leaveHooks.setTus4)
            gameplay->_leaveHooks.setTus4();
    };
    if (_leaveHooks.displayTransition)
        _leaveHooks.displayTransition(std::move(leave));
    else
        leave();
}

// Puts the screen back as check describes it. Only the camera's x is restored: with the panels in
// view it goes from the centre back to CAMERA_SHOWN_X. The palette returns only on a hair tab.
void Gameplay::ResumeAfterFailedSave() {
    if (Localization* texts = Localization::Instance()) ShowToast(texts->GetStr(TextId::SAVE_FAILED));
    SetActive(btn_Download, check);
    if (engine::Camera* camera = cam.Get()) {
        engine::Vector3 position = camera->GetTransform().Position();
        position.x = check ? CAMERA_SHOWN_X : CAMERA_HIDDEN_X;
        camera->GetTransform().SetPosition(position);
    }
    ViewAll(check);
}

engine::Routine Gameplay::DropGift() {
    SetActiveBtnGift(false);
    ResetGift();
    co_await engine::WaitForSeconds{GIFT_WAIT};
    // Looked up after the wait, since either object may be destroyed in the meantime; the drop
    // then ends quietly.
    engine::GameObject* gift = _gift.Get();
    engine::GameObject* end = lastPoint.Get();
    if (!gift || !end) co_return;
    gift->SetActive(true);
    FallTo(*gift, *end)
        .SetEase(engine::Ease::Linear)
        .SetId(GIFT_DROP_ID)
        .OnComplete([self = AsRef<Gameplay>()] {
            // The fall can outlast the screen, so the reference is tested before the gift button
            // is shown.
            if (Gameplay* gameplay = self.Get()) gameplay->DisplayGiftCoolDown();
        });
}

// Returns the gift to its start point without switching it off, and leaves the gift button hidden
// on both paths.
void Gameplay::ResetGift() {
    engine::GameObject* gift = _gift.Get();
    engine::GameObject* start = _startPoint.Get();
    if (!gift || !start) {
        SetActiveBtnGift(false);
        return;
    }
    auto* giftRect = gift->GetComponent<engine::RectTransform>();
    auto* startRect = start->GetComponent<engine::RectTransform>();
    if (giftRect && startRect)
        giftRect->SetAnchoredPosition(startRect->AnchoredPosition());
    else
        gift->GetTransform().SetPosition(start->GetTransform().Position());
    SetActiveBtnGift(false);
}

void Gameplay::SetActiveBtnGift(bool isActive) {
    SetActive(btnGift, isActive);
}

// A drop has two stages: the routine during the wait, then the tween during the fall. Stopping
// just one would miss a drop in the other stage.
void Gameplay::KillDropGift() {
    StopRoutine(_dropGift);
    engine::Tweens::Kill(GIFT_DROP_ID);
}

void Gameplay::OnclickGiftButton() {
    if (_openRewardOnline) _openRewardOnline();
    PlayClick();
    KillDropGift();
}

void Gameplay::ShowToast(const std::string& message) const {
    if (_toast) _toast(message);
}

// The button is shown after ResetGift, which hides it; the other way round it would stay hidden.
void Gameplay::DisplayGiftCoolDown() {
    ResetGift();
    SetActiveBtnGift(true);
}

void Gameplay::ResetTimeForGift() {
    if (GiftCoolDown* timer = _giftCoolDown.Get()) timer->ResetTime();
}

} // namespace Vestiary
