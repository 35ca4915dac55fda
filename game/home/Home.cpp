/*
 * Runs the home screen: its catalog tabs, the lists beneath them, the objects placed in the scene
 * and the camera and panel motion. Start waits briefly, then SetData builds the tabs, restores the
 * stored objects and applies the chosen background. A selected tab flows through UpdateItemInHome
 * to either the saved-doll tiles or the picture tiles, and creating an object places it, writes
 * its record and updates the counters in Prefs. The limits, the ids and the doll being edited live
 * in Prefs, so other screens share them with this one.
 */
#include "game/home/Home.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "game/core/CatalogSO.h"
#include "game/dressup/Gameplay.h"
#include "game/dressup/TabItem.h"
#include "game/home/DragAndDrop.h"
#include "game/home/ItemHomeSO.h"
#include "game/home/ItemModelInHome.h"
#include "game/home/ItemPreviewInHome.h"
#include "game/home/LoadDataInResources.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/SaveRecords.h"
#include "game/sdk/MediationManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/TutorialManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

using Vestiary::CatalogSO;
using Vestiary::SLOT_ID;
using Vestiary::TabItem;

namespace {

constexpr float SET_DATA_DELAY = 0.1f;
constexpr float SELECTED_TAB_SCALE = 1.1f;
constexpr float PANEL_TIME = 1;
constexpr float CAMERA_TIME = 1;
constexpr float ZOOMED_SIZE = 4;
constexpr float NORMAL_SIZE = 6;
constexpr float ZOOM_TOP_Y = 1;
constexpr float ZOOM_BOTTOM_Y = -3;
constexpr float NORMAL_Y = -1.5f;
constexpr float ATTENTION_TIME = 7;
// "Make_doll_" is sent for the first 19 dolls started, "start_level_" for the first 100.
constexpr int MAKE_DOLL_EVENTS = 19;
constexpr int START_LEVEL_EVENTS = 100;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickButton();
}

int Pref(std::string_view key) {
    return platform::Prefs::GetInt(key);
}

engine::RectTransform* RectOf(const engine::Ref<engine::ScrollRect>& scroll) {
    engine::ScrollRect* view = scroll.Get();
    return view ? view->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Transform* ContentOf(const engine::Ref<engine::ScrollRect>& scroll) {
    engine::ScrollRect* view = scroll.Get();
    engine::RectTransform* content = view ? view->Content() : nullptr;
    return content ? &content->GetTransform() : nullptr;
}

// Switching off also resets the scale, so the button does not stay at whatever size the animation
// last gave it.
void SetAttention(const engine::Ref<engine::AttentionAnimator>& button, bool on) {
    engine::AttentionAnimator* animator = button.Get();
    if (!animator) return;
    animator->SetEnabled(on);
    if (on && !animator->IsPlaying()) animator->Play("wobble");
    if (!on) animator->GetTransform().SetLocalScale(engine::Vector3::One());
}

std::string TileName(std::ptrdiff_t place) {
    return "DollTile" + std::to_string(place);
}

const LoadDataInResources::SpriteSet& PicturesOf(int catalogID) {
    // An empty static set lets the function return a reference even when no picture store exists;
    // callers then simply see zero pictures.
    static const LoadDataInResources::SpriteSet NONE;
    const LoadDataInResources* sets = LoadDataInResources::Instance();
    return sets ? sets->GetSprites(catalogID) : NONE;
}

} // namespace

GameDataManager* Home::Data() const {
    return GameDataManager::Instance();
}

TabItem* Home::SelectedTab() const {
    return _selectedTab.Get();
}

std::string Home::PreviewPath(int id) {
    return (platform::DataDirectory() / GameDataManager::CAPTURE_FOLDER /
            ("CameraScreenShot" + std::to_string(id) + ".png"))
        .string();
}

void Home::ShowToast(const std::string& message) const {
    if (_hooks.toast) _hooks.toast(message);
}

// Without a transition hook the action runs at once, so whatever depends on it, such as
// DressUpDoll, still happens.
void Home::DisplayTransition(std::function<void()> action) const {
    if (_hooks.displayTransition)
        _hooks.displayTransition(std::move(action));
    else if (action)
        action();
}

void Home::ChangeToGamePlay() const {
    if (_hooks.changeToGamePlay) _hooks.changeToGamePlay();
}

void Home::DisplayDelete(bool isEnable) const {
    if (_hooks.displayDelete) _hooks.displayDelete(isEnable);
}

void Home::Start() {
    // The callback holds a Ref instead of a raw pointer, so it does nothing if the screen is gone
    // when the delay ends.
    Invoke("SetData", SET_DATA_DELAY, [self = AsRef<Home>()] {
        if (Home* home = self.Get()) home->SetData();
    });
}

void Home::SetData() {
    InitTabCatalogInHome();
    if (engine::Camera* main = engine::Camera::Main()) cam = main->AsRef<engine::Camera>();
    ReloadModelCreated();
    const LoadDataInResources::SpriteSet& backgrounds = PicturesOf(0);
    const int selected = Pref(GameConst::INDEX_BACKGOUND_SELECED);
    // The stored index is checked against the loaded set; a negative or too large one leaves the
    // current background in place.
    if (selected >= 0 && static_cast<std::size_t>(selected) < backgrounds.size())
        ChangeBackGround(backgrounds[static_cast<std::size_t>(selected)]);
}

void Home::InitTabCatalogInHome() {
    engine::Transform* content = ContentOf(_scrollRectInHomeVertial);
    for (const CatalogSO* catalog : _listCatalogSOInHome) {
        auto* tab = _templateTabCatalogInHomeVertical.Instantiate<TabItem>();
        if (!tab) continue;
        engine::GameObject& object = tab->GetGameObject();
        object.SetName("HomeTab" + std::to_string(_listTab.size()));
        object.SetActive(true);
        if (content) object.GetTransform().SetParent(content, false);
        object.GetTransform().SetLocalScale(engine::Vector3::One());
        tab->InitTab(catalog);
        _listTab.push_back(tab->AsRef<TabItem>());
    }
    if (!_listTab.empty()) {
        // Clicks the first tab on the player's behalf, so the screen opens with a selection. It
        // takes the same route as a real click, including the interstitial request for a tab other
        // than the saved dolls.
        if (TabItem* first = _listTab.front().Get()) first->OnClickTabItemInHome();
    }
}

void Home::OnSelectedCatalogInHome(TabItem* tab) {
    // A second click on the selected tab stops here, which spares a rebuild of the list and keeps
    // its scroll position.
    if (!tab || tab == _selectedTab.Get()) return;
    tab->GetTransform().SetLocalScale(engine::Vector3::One() * SELECTED_TAB_SCALE);
    // The previous tab must be reset before _selectedTab is overwritten below, as that is the one
    // reference to it used here.
    if (TabItem* previous = _selectedTab.Get()) {
        previous->GetTransform().SetLocalScale(engine::Vector3::One());
        previous->SelectedTab(false);
    }
    _selectedTab = tab->AsRef<TabItem>();
    UpdateItemInHome(tab->Catalog());
}

void Home::UpdateItemInHome(const CatalogSO* catalog) {
    if (!catalog) return;
    if (catalog->SlotID() == SLOT_ID::ITEM_MODEL)
        UpdateItemModel();
    else
        UpdateItemPreview(catalog);
}

void Home::SetActiveViewPort(bool isModel) {
    SetActive(_viewPortModel, isModel);
    SetActive(_viewPortBG, !isModel);
}

void Home::UpdateItemModel() {
    SetActiveViewPort(true);
    GameDataManager* data = Data();
    if (!data) return;
    const int saved = Pref(GameConst::COUNT_SAVE_PLAYER);
    if (checkSpawnButtonAdd) CreateAddButton();
    // Slot 0 of _listItemModel is the add tile, so the doll tiles number one less than the list.
    // With 3 dolls saved and a list of 3, there are 2 doll tiles and one more is made, for index
    // 2. When the numbers agree, no doll was added and at most the edited one needs a new picture.
    const int tiles = static_cast<int>(_listItemModel.size()) - 1;
    if (tiles < saved)
        CreateNewModelInPreview(tiles, saved);
    else if (saved != 0 && saved == tiles)
        UpdateEditModelInPreview();
}

ItemModelInHome* Home::CreateTile() {
    auto* tile = _itemModelInHome.Instantiate<ItemModelInHome>();
    if (!tile) return nullptr;
    engine::GameObject& object = tile->GetGameObject();
    // Named before the tile joins the list, so the current size is its future place: the add tile
    // becomes DollTile0 and the first doll DollTile1.
    object.SetName(TileName(static_cast<std::ptrdiff_t>(_listItemModel.size())));
    if (engine::Transform* content = ContentOf(_previewContentVertical))
        object.GetTransform().SetParent(content, false);
    object.SetActive(true);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Vector3 position = object.GetTransform().LocalPosition();
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    return tile;
}

void Home::CreateAddButton() {
    ItemModelInHome* tile = CreateTile();
    if (!tile) return;
    tile->SetItemAddModel();
    // The add tile has to stay at the front: the tile count, the id lookup and the tutorial all
    // rely on doll k sitting at place k + 1.
    _listItemModel.insert(_listItemModel.begin(), tile->AsRef<ItemModelInHome>());
    // Cleared only after success, so a failed creation is tried again when the doll list is next
    // shown.
    checkSpawnButtonAdd = false;
}

engine::SpritePtr Home::PictureOrDefault(const engine::SpritePtr& picture) const {
    return picture ? picture : defaultImage;
}

// Makes tiles for the half-open range from..to of the stored id list. Requires a live
// GameDataManager, which UpdateItemModel checks before calling.
void Home::CreateNewModelInPreview(int from, int to) {
    const std::vector<int>& ids = Data()->listSaveIdsDoll;
    for (int i = from; i < to; ++i) {
        ItemModelInHome* tile = CreateTile();
        if (!tile) {
            engine::Debug::Log("Error Create new model");
            return;
        }
        const bool listed = static_cast<std::size_t>(i) < ids.size();
        // A count ahead of the stored list (a lost file) still gets its tiles, shown as the last doll.
        const int id = listed ? ids[static_cast<std::size_t>(i)] : (ids.empty() ? -1 : ids.back());
        // An index beyond the stored ids loads no file and gets the default picture. With ids {4,
        // 7} and a count of 3, the third tile carries id 7 but not doll 7's preview.
        engine::SpritePtr picture = listed ? GameDataManager::LoadSprite(PreviewPath(id)) : nullptr;
        tile->SetData(id, PictureOrDefault(picture));
        _listItemModel.push_back(tile->AsRef<ItemModelInHome>());
        // Called after each append because the tutorial needs the add tile and one doll; until the
        // list holds two tiles it does nothing.
        Tutorial3();
    }
}

// Reloads the picture of the doll just edited. It reads PLAYER_DATA_CURRENT_EDIT, so it has to run
// before UpdateDollWhenEdit sets that value back to -1.
void Home::UpdateEditModelInPreview() {
    const int edited = Pref(GameConst::PLAYER_DATA_CURRENT_EDIT);
    if (edited == -1) return;
    const std::vector<int>& ids = Data()->listSaveIdsDoll;
    auto found = std::find(ids.begin(), ids.end(), edited);
    if (found == ids.end()) return;
    const std::size_t k = static_cast<std::size_t>(found - ids.begin());
    // The tile sits one place after the id because of the add tile: with ids {4, 7, 9} and doll 7
    // edited, k is 1 and the tile is at 2. The check covers a list with fewer tiles than ids.
    if (k + 1 >= _listItemModel.size()) return;
    if (ItemModelInHome* tile = _listItemModel[k + 1].Get())
        tile->SetData(ids[k], PictureOrDefault(GameDataManager::LoadSprite(PreviewPath(edited))));
}

// Picture tiles are pooled across catalogs: existing ones are filled again, missing ones are
// added, and the surplus is hidden. Going from 12 pictures to 8 refills tiles 0 to 7 and hides 8
// to 11; going back shows them again.
void Home::UpdateItemPreview(const CatalogSO* catalog) {
    SetActiveViewPort(false);
    const int catalogID = catalog->CatalogID();
    const LoadDataInResources::SpriteSet& pictures = PicturesOf(catalogID);
    engine::Transform* content = ContentOf(_scollRectItemInHomeVertical);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i >= _listItemPreviewInHome.size()) {
            auto* made = _templateItemBg.Instantiate<ItemPreviewInHome>();
            if (!made) return;
            made->GetGameObject().SetName("Picture" + std::to_string(i));
            _listItemPreviewInHome.push_back(made->AsRef<ItemPreviewInHome>());
        }
        ItemPreviewInHome* tile = _listItemPreviewInHome[i].Get();
        if (!tile) continue;
        // Without a lock table, or without an entry for this picture, the tile counts as unlocked.
        const Vestiary::LOCK_TYPE lock =
            _itemHome ? _itemHome->LockOf(catalogID, static_cast<int>(i)).value_or(Vestiary::LOCK_TYPE::NONE)
                      : Vestiary::LOCK_TYPE::NONE;
        tile->GetGameObject().SetActive(true);
        if (content) tile->GetTransform().SetParent(content, false);
        tile->GetTransform().SetLocalScale(engine::Vector3::One());
        tile->SetData(static_cast<int>(i), pictures[i], lock, catalog);
    }
    for (std::size_t i = pictures.size(); i < _listItemPreviewInHome.size(); ++i)
        if (ItemPreviewInHome* tile = _listItemPreviewInHome[i].Get()) tile->GetGameObject().SetActive(false);
    // The list is shared between catalogs, so its scroll position would otherwise carry over from
    // the previous one.
    if (engine::ScrollRect* list = _scollRectItemInHomeVertical.Get()) list->SetVerticalNormalizedPosition(1);
}

// Gives the next object a z one step below the last and starts again at 0 once past POS_Z_MIN.
// Depths can therefore repeat; the sorting order taken from the id still separates objects that
// share one.
void Home::SetPosZ() {
    _posZ -= POS_Z_STEP;
    if (_posZ < POS_Z_MIN) _posZ = 0;
}

// The result serves as both x and y, so new objects step along a diagonal instead of covering each
// other, until the offset wraps to 0.
void Home::SetPos() {
    _pos += POS_STEP;
    if (_pos > POS_MAX) _pos = 0;
}

DragAndDrop* Home::CreatePlaced(const engine::Template& from, float scale, engine::Vector3 position) {
    auto* placed = from.Instantiate<DragAndDrop>();
    if (!placed) return nullptr;
    engine::GameObject& object = placed->GetGameObject();
    object.SetActive(true);
    // The parent is set first because the scale and position below are local to it, and EditItem
    // later stores that same local position.
    if (engine::Transform* parent = _parent.Get()) object.GetTransform().SetParent(parent, false);
    object.GetTransform().SetLocalScale(engine::Vector3::One() * scale);
    object.GetTransform().SetLocalPosition(position);
    return placed;
}

void Home::CreateItemInHome(const CatalogSO* catalog, engine::SpritePtr sprite, int indexInPreview,
                            const std::string& text) {
    if (!catalog) return;
    // Refuses once the count has reached Max_Item: the object that brings it to the limit is still
    // allowed, the next one gets the toast. Nothing has been changed at this point.
    if (Pref(GameConst::ItemCreated) > Max_Item - 1) {
        if (const Localization* texts = Localization::Instance())
            ShowToast(texts->GetStr(TextId::HOME_FULL_OF_ITEMS));
        return;
    }
    SetPosZ();
    SetPos();
    // The id counter is separate from the limit's count: removing a decoration through
    // SetDataDeleteItem lowers ItemCreated and leaves this one alone, so the next id does not fall
    // back to one still in use.
    const int id = Pref(GameConst::COUNT_SAVE_ITEM_CREATED);
    DragAndDrop* placed = CreatePlaced(_templateItem, DECORATION_SCALE, {_pos, _pos, _posZ});
    if (!placed) return;
    placed->GetGameObject().SetName("Placed" + std::to_string(id));
    placed->SetData(_posZ, id, std::move(sprite), "", indexInPreview, catalog->CatalogID(), "", false, -1);
    const engine::Vector3 local = placed->GetTransform().LocalPosition();
    // A failed write is logged by the store; the object stays in the scene for this run.
    if (GameDataManager* data = Data())
        static_cast<void>(data->WriteFileItemCreated({.Id = id,
                                                      .PathImage = "",
                                                      .Position = {local.x, local.y, _posZ},
                                                      .Text = text,
                                                      .IndexInList = indexInPreview,
                                                      .CatalogID = catalog->CatalogID(),
                                                      .IdDoll = -1}));
    platform::Prefs::SetInt(GameConst::COUNT_SAVE_ITEM_CREATED, id + 1);
    // index is the running copy of the stored ItemCreated; the two are changed together so that
    // the limit test above sees the real number of decorations.
    ++index;
    platform::Prefs::SetInt(GameConst::ItemCreated, index);
}

void Home::CreateModelInHome(int id) {
    if (engine::Camera* camera = cam.Get()) camera->GetTransform().SetPosition(CAMERA_HOME);
    // An id of -1 asks for a new doll and not for a copy of a saved one, so it leads to the
    // dress-up screen and neither the doll limit nor the third tutorial applies.
    if (id == -1) {
        DisplayTransition([self = AsRef<Home>()] {
            if (Home* home = self.Get()) home->DressUpDoll();
        });
        return;
    }
    // Done ahead of the limit check, so choosing a doll ends the tutorial even when the home has
    // no room for another copy.
    SetDoneTus3();
    const int placedDolls = Pref(GameConst::INDEX_DOLL_IN_HOME);
    if (placedDolls > Max_Doll - 1) {
        if (const Localization* texts = Localization::Instance())
            ShowToast(texts->GetStr(TextId::HOME_FULL_OF_DOLLS));
        return;
    }
    SetPosZ();
    SetPos();
    const int pid = Pref(GameConst::COUNT_SAVE_ITEM_CREATED);
    const std::string path = PreviewPath(id);
    DragAndDrop* placed = CreatePlaced(_templateModel, 1, {_pos, _pos, _posZ});
    if (!placed) return;
    placed->GetGameObject().SetName("Placed" + std::to_string(pid));
    // A doll copy uses its doll id both as list index and as IdDoll, with catalog 0. The
    // non-negative IdDoll is what sends its record to InstantiateModel on the next load.
    placed->SetData(_posZ, pid, GameDataManager::LoadSprite(path), path, id, 0, "", true, id);
    // Only doll copies enter this list; DeleteDollInHome and UpdateDollWhenEdit search it by doll
    // id, while decorations are reached through their parent object.
    ListItemCreatedInHome.push_back(placed->AsRef<DragAndDrop>());
    const engine::Vector3 local = placed->GetTransform().LocalPosition();
    // A failed write is logged by the store; the object stays in the scene for this run.
    if (GameDataManager* data = Data())
        static_cast<void>(data->WriteFileItemCreated({.Id = pid,
                                                      .PathImage = path,
                                                      .Position = {local.x, local.y, _posZ},
                                                      .Text = "",
                                                      .IndexInList = id,
                                                      .CatalogID = 0,
                                                      .IdDoll = id}));
    platform::Prefs::SetInt(GameConst::COUNT_SAVE_ITEM_CREATED, pid + 1);
    platform::Prefs::SetInt(GameConst::INDEX_DOLL_IN_HOME, placedDolls + 1);
}

void Home::DressUpDoll() {
    ChangeToGamePlay();
    // -1 marks the coming visit as a new doll; a leftover id would make CaptureImage write its
    // picture over that doll's preview.
    platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1);
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetDoneTutorial1();
    if (Vestiary::Gameplay* gameplay = Vestiary::Gameplay::Instance()) gameplay->SetItemWhenCreateDoll();
    // Both counters are raised before they are compared and sent, so the first doll reports
    // Make_doll_1 and the last one reported is Make_doll_19. They are stored on every start, also
    // after the events have stopped.
    const int played = Pref(GameConst::TIMES_PLAY) + 1;
    const int started = Pref(GameConst::TimeStartLevel) + 1;
    platform::Prefs::SetInt(GameConst::TimeStartLevel, started);
    if (played <= MAKE_DOLL_EVENTS)
        KelvaneSDK::SDKManager::AddTrackingEvent("Make_doll_" + std::to_string(played));
    platform::Prefs::SetInt(GameConst::TIMES_PLAY, played);
    if (started <= START_LEVEL_EVENTS)
        KelvaneSDK::SDKManager::AddTrackingEvent("start_level_" + std::to_string(started));
}

void Home::ChangeBackGround(engine::SpritePtr sprite) {
    engine::Image* background = _bg.Get();
    if (!background) return;
    background->SetSprite(std::move(sprite));
    background->GetTransform().SetLocalScale(engine::Vector3::One());
}

void Home::ReloadModelCreated() {
    GameDataManager* data = Data();
    if (!data) return;
    // A copy: showing a record never changes the store, but the walk must not depend on that.
    const std::vector<ItemDataInHome> records = data->itemsDataInHome;
    if (records.empty()) return;
    for (const ItemDataInHome& record : records) {
        if (record.IdDoll == -1)
            InstantiateItem(record);
        else
            InstantiateModel(record);
    }
    // InstantiateItem has counted the decorations it really placed, so the stored count now
    // follows the scene and a record that could not be shown takes no room in the limit.
    platform::Prefs::SetInt(GameConst::ItemCreated, index);
}

// Shows a stored doll copy at its saved x and y. The saved z is not used: depths are dealt out
// afresh in record order, which lets objects created later in the run continue from the last one.
void Home::InstantiateModel(const ItemDataInHome& record) {
    SetPosZ();
    if (record.IdDoll < 0) return;
    DragAndDrop* placed = CreatePlaced(_templateModel, 1, {record.Position.x, record.Position.y, _posZ});
    if (!placed) return;
    placed->GetGameObject().SetName("Placed" + std::to_string(record.Id));
    const std::string& path = record.PathImage;
    engine::SpritePtr picture = path.empty() ? defaultImage : GameDataManager::LoadSprite(path);
    // A path outside the preview folder is not opened (LoadSprite logs it): the default picture stands
    // in, where a preview that is merely missing shows nothing.
    if (!picture && !path.empty() && !GameDataManager::IsPreviewPath(path)) picture = defaultImage;
    placed->SetData(_posZ, record.Id, picture, record.PathImage, record.IdDoll, 0, "", true, record.IdDoll);
    ListItemCreatedInHome.push_back(placed->AsRef<DragAndDrop>());
}

void Home::InstantiateItem(const ItemDataInHome& record) {
    SetPosZ();
    DragAndDrop* placed =
        CreatePlaced(_templateItem, DECORATION_SCALE, {record.Position.x, record.Position.y, _posZ});
    if (!placed) {
        engine::Debug::LogWarning("InstantiateItem Error");
        return;
    }
    // Counted after the creation check, so a failed decoration does not raise the total that
    // ReloadModelCreated stores.
    ++index;
    placed->GetGameObject().SetName("Placed" + std::to_string(record.Id));
    const LoadDataInResources::SpriteSet& pictures = PicturesOf(record.CatalogID);
    // A record may name a picture the loaded set does not have; it then keeps its place and text
    // and shows the default picture.
    const bool known =
        record.IndexInList >= 0 && static_cast<std::size_t>(record.IndexInList) < pictures.size();
    placed->SetData(_posZ, record.Id,
                    known ? pictures[static_cast<std::size_t>(record.IndexInList)] : defaultImage, "",
                    record.IndexInList, record.CatalogID, record.Text, false, record.IdDoll);
}

void Home::DeleteModelInPreview(int id) {
    auto found = std::find_if(_listItemModel.begin(), _listItemModel.end(), [id](const auto& tile) {
        const ItemModelInHome* t = tile.Get();
        return t && t->Id() == id;
    });
    if (found == _listItemModel.end()) return;
    // Drops the reference from the list without destroying the tile's object. erase returns the
    // element that followed, which is the first one whose name is now out of date.
    found = _listItemModel.erase(found);
    // The tiles after it move up one place, and a tile is named after its place in the list.
    for (auto i = found; i != _listItemModel.end(); ++i)
        if (ItemModelInHome* tile = i->Get())
            tile->GetGameObject().SetName(TileName(i - _listItemModel.begin()));
}

// Removes every placed copy of one doll. The places are collected first, because erasing inside
// the loop would shift the entries still to be visited.
void Home::DeleteDollInHome(int id) {
    std::vector<std::size_t> removed;
    for (std::size_t i = 0; i < ListItemCreatedInHome.size(); ++i) {
        DragAndDrop* placed = ListItemCreatedInHome[i].Get();
        if (!placed || placed->IdDoll() != id) continue;
        removed.push_back(i);
        if (GameDataManager* data = Data()) static_cast<void>(data->DeleteAllDoll(id)); // logged by the store
        engine::Destroy(&placed->GetGameObject());
    }
    // Erases from the back so that the remaining indices stay valid: with {1, 3}, removing 3 first
    // leaves 1 where it was, whereas removing 1 first would move entry 3 to place 2.
    for (auto i = removed.rbegin(); i != removed.rend(); ++i)
        ListItemCreatedInHome.erase(ListItemCreatedInHome.begin() + static_cast<std::ptrdiff_t>(*i));
    // Lowered by the copies actually found, so a doll that was never placed leaves the count
    // unchanged.
    platform::Prefs::SetInt(GameConst::INDEX_DOLL_IN_HOME,
                            Pref(GameConst::INDEX_DOLL_IN_HOME) - static_cast<int>(removed.size()));
}

void Home::SetDataDeleteItem() {
    --index;
    platform::Prefs::SetInt(GameConst::ItemCreated, index);
}

void Home::OnClickDelete() {
    PlayClick();
    platform::Prefs::SetInt(GameConst::INDEX_DOLL_IN_HOME, 0);
    platform::Prefs::SetInt(GameConst::ItemCreated, 0);
    // The field must go to zero along with the stored value; otherwise the next decoration would
    // write the old total back.
    index = 0;
    if (engine::Transform* parent = _parent.Get()) {
        // Walks the children from last to first, so the places still to be visited stay correct
        // even if a destroyed child leaves its parent at once.
        for (int i = parent->ChildCount(); i-- > 0;)
            engine::Destroy(&parent->GetChild(i)->GetGameObject());
    }
    if (GameDataManager* data = Data())
        static_cast<void>(data->DeleteAllItemCreated()); // logged by the store
    ListItemCreatedInHome.clear();
}

// Refreshes the list for the first catalog and writes no file itself. The selected tab is left as
// it is, since this calls UpdateItemInHome directly.
void Home::ResetDataInFile() {
    if (_listCatalogSOInHome.empty()) return;
    UpdateItemInHome(_listCatalogSOInHome.front());
}

// Gives all placed copies of the edited doll its new picture, loaded once and shared. It then ends
// the edit by storing -1, so anything else that needs the edited id must run earlier.
void Home::UpdateDollWhenEdit() {
    const int edited = Pref(GameConst::PLAYER_DATA_CURRENT_EDIT);
    if (edited == -1) return;
    engine::SpritePtr picture = GameDataManager::LoadSprite(PreviewPath(edited));
    for (const engine::Ref<DragAndDrop>& ref : ListItemCreatedInHome)
        if (DragAndDrop* placed = ref.Get(); placed && placed->IdDoll() == edited)
            placed->UpdateImage(picture);
    platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1);
}

// Toggles the side panels; the argument has no effect. check is true while they are shown: a call
// then kills the "in" tweens, starts the "out" ones and leaves check false, and the next call does
// the reverse.
void Home::OnClickMove(bool /*isCapture*/) {
    PlayClick();
    const bool slideOut = check;
    // Stops the opposite motion first, so that a quick second press does not leave two tweens
    // pulling the same panel in different directions.
    engine::Tweens::Kill(slideOut ? "in" : "out");
    const char* id = slideOut ? "out" : "in";
    const engine::Vector2 list = slideOut ? LIST_HIDDEN : LIST_SHOWN;
    for (engine::RectTransform* rect :
         {RectOf(_scollRectItemInHomeVertical), RectOf(_previewContentVertical)})
        if (rect) engine::Tweens::AnchorPos(*rect, list, PANEL_TIME).SetId(id);
    if (engine::RectTransform* left = _functions_Left.Get())
        engine::Tweens::AnchorPos(*left, slideOut ? LEFT_HIDDEN : LEFT_SHOWN, PANEL_TIME).SetId(id);
    for (const engine::Ref<engine::AttentionAnimator>* button : {&_btnCapture, &_btnMagic})
        if (engine::AttentionAnimator* animator = button->Get())
            animator->GetGameObject().SetActive(!slideOut);
    check = !slideOut;
}

// Runs the zoom and the vertical move as two tweens of equal length, so they finish together. The
// lambdas hold a Ref, as the camera may disappear while the tween is still running.
void Home::MoveCameraTo(float size, float y) {
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    engine::Tween::To<float>(
        [target = camera->AsRef<engine::Camera>()] {
            engine::Camera* c = target.Get();
            return c ? c->OrthographicSize() : 0.f;
        },
        [target = camera->AsRef<engine::Camera>()](float value) {
            if (engine::Camera* c = target.Get()) c->SetOrthographicSize(value);
        },
        size, CAMERA_TIME);
    engine::Tweens::MoveAxis(camera->GetTransform(), engine::Axis::Y, y, CAMERA_TIME);
}

void Home::CHangeUICameraZoomInTop() {
    MoveCameraTo(ZOOMED_SIZE, ZOOM_TOP_Y);
}

void Home::CHangeUICameraZoomInButtom() {
    MoveCameraTo(ZOOMED_SIZE, ZOOM_BOTTOM_Y);
}

void Home::CHangeUICameraNormal() {
    MoveCameraTo(NORMAL_SIZE, NORMAL_Y);
}

void Home::ViewAll(bool isCheck) {
    MoveCamera(isCheck);
}

// Slides the camera sideways to x 1 or back to 0; the zoom and the height set by MoveCameraTo are
// not touched.
void Home::MoveCamera(bool isEnable) {
    if (engine::Camera* camera = cam.Get())
        engine::Tweens::MoveAxis(camera->GetTransform(), engine::Axis::X, isEnable ? 1.f : 0.f, CAMERA_TIME);
}

void Home::OnClickInputField() {
    KelvaneSDK::MediationManager::IsSkipResumeAds = true;
    PlayClick();
}

// Leaves the first saved doll as the one tile to press: the add tile is hidden and the doll's own
// button is off. Repeated calls, one per new tile, set the same states again, until SetDoneTus3
// stores the flag.
void Home::Tutorial3() {
    if (Pref(GameConst::TUTORIDAL_3) != 0 || _listItemModel.size() < 2) return;
    if (ItemModelInHome* add = _listItemModel[0].Get()) add->GetGameObject().SetActive(false);
    if (ItemModelInHome* first = _listItemModel[1].Get()) {
        first->SetActiveHand(true);
        engine::Vector3 position = first->GetTransform().LocalPosition();
        first->GetTransform().SetLocalPosition({position.x, position.y, 0});
        first->SetActiveButton(false);
    }
    SetActive(_maskVertical, true);
    SetActive(_text, true);
    SetActive(_particalStar, true);
}

void Home::SetDoneTus3() {
    if (Pref(GameConst::TUTORIDAL_3) != 0) return;
    // Stored before the tiles are restored, so from here on Tutorial3 returns early and cannot
    // hide the add tile again.
    platform::Prefs::SetInt(GameConst::TUTORIDAL_3, 1);
    if (!_listItemModel.empty()) {
        if (ItemModelInHome* add = _listItemModel[0].Get()) add->GetGameObject().SetActive(true);
    }
    if (_listItemModel.size() > 1) {
        if (ItemModelInHome* first = _listItemModel[1].Get()) {
            first->SetActiveHand(false);
            first->SetActiveButton(true);
        }
    }
    SetActive(_maskVertical, false);
    SetActive(_text, false);
    SetActive(_particalStar, false);
    SetTus4();
}

void Home::SetTus4() {
    SetAttention(_btnCapture, true);
    // A routine still running is stopped first; its pending switch-off would otherwise cut the new
    // attention period short.
    StopRoutine(_resetTus4);
    _resetTus4 = StartRoutine(ResetTus4());
}

// Passes the attention from one button to the next: the capture button wobbles for 7 seconds, then
// the magic button for another 7.
engine::Routine Home::ResetTus4() {
    co_await engine::WaitForSeconds{ATTENTION_TIME};
    SetAttention(_btnCapture, false);
    ActiveScaleBtnMagic();
}

// Also called by CaptureImage after a photo, possibly while an earlier wobble runs; restarting the
// routine gives the button its full time from the latest call.
void Home::ActiveScaleBtnMagic() {
    StopRoutine(_scaleBtnMagic);
    _scaleBtnMagic = StartRoutine(ScaleBtnMagic());
}

engine::Routine Home::ScaleBtnMagic() {
    SetAttention(_btnMagic, true);
    co_await engine::WaitForSeconds{ATTENTION_TIME};
    SetAttention(_btnMagic, false);
}
