/*
 * Dresses the doll: an item goes to the slot of its catalog, where a drawing object is made or
 * reused. UpdateItem is the path for this, and it calls itself for the default pieces that
 * eviction and the inner garment rule bring in. The slot cache says what is worn; CheckConflict
 * derives the conflict cache and the visibility of the pieces from it, so it has to follow a
 * change there. Saving turns the slot cache into a DollSave and hands it to the hooks. Wire comes
 * first, since the templates, slots and default items start empty.
 */
#include "game/core/ModelController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ColorPicker.h"
#include "game/core/ColorText.h"
#include "game/core/ItemPictures.h"
#include "game/core/SaveKeys.h"
#include "game/core/Utils.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {

// The picker is a scene singleton and answers none once the game is quitting; the doll then keeps its
// colours as they are.
ColorPicker* Picker() {
    return ColorPicker::Instance();
}

constexpr float DELETE_DOLL_DELAY = 0.5f;
constexpr int LAST_WIN_LEVEL_EVENT = 100;

bool IsLoggedCatalog(const std::string& catalogName) {
    for (std::string_view logged : Utils::ListItemLogEvent)
        if (catalogName == logged) return true;
    return false;
}

} // namespace

// Replaces the parts and leaves both caches alone, so it belongs before the first item is worn. A
// default item may stay null: SlotOf then refuses it with a warning.
void ModelController::Wire(Parts parts) {
    _templateItem = std::move(parts.templateItem);
    _slots = std::move(parts.slots);
    _mainBody = std::move(parts.mainBody);
    _handDefault = std::move(parts.handDefault);
    _bra = parts.bra;
    _underwear = parts.underwear;
    _eyesDefault = parts.eyesDefault;
    _hairDefault = parts.hairDefault;
    _effect = std::move(parts.effect);
    _effectBlink = std::move(parts.effectBlink);
}

void ModelController::Start() {
    // The hand's authored colour is the one that stays.
    if (ColorPicker* picker = Picker()) {
        if (auto* body = _mainBody.Get()) picker->SetColorSkin(body->GetColor());
        if (auto* hand = _handDefault.Get()) picker->SetColorSkin(hand->GetColor());
    }
}

std::optional<SLOT_ID> ModelController::SlotOf(const ItemSO* item) {
    if (!item) {
        engine::Debug::LogWarning("ModelController: no item to wear");
        return std::nullopt;
    }
    if (!item->Catalog()) {
        engine::Debug::LogWarning("ModelController: item " + item->Name() +
                                  " has no catalog and cannot be worn");
        return std::nullopt;
    }
    return item->Catalog()->SlotID();
}

void ModelController::SetBodyColor(engine::Color color) {
    if (auto* body = _mainBody.Get()) body->SetColor(color);
}

void ModelController::PlayBlink(SLOT_ID slot) {
    if (!_effectBlink) return;
    if (engine::GameObject* blink = _effectBlink.Instantiate(GetSlotByCatalog(slot))) {
        blink->SetActive(true);
        engine::Destroy(blink, 1.0f);
    }
}

void ModelController::UpdateItem(const ItemSO* itemData) {
    auto slot = SlotOf(itemData);
    if (!slot) return;
    const SLOT_ID s = *slot;

    if (auto* hand = _handDefault.Get()) {
        bool covered = s == SLOT_ID::JACKET || s == SLOT_ID::DRESS ||
                       _slotCache.ContainsKey(SLOT_ID::JACKET) || _slotCache.ContainsKey(SLOT_ID::DRESS);
        hand->GetGameObject().SetActive(!covered);
    }

    // Skin is a colour and not a piece: this branch returns before the slot cache is changed, so
    // it makes no drawing object and evicts nothing. The colours are set first, so CheckAttachment
    // runs with the new skin in place.
    if (s == SLOT_ID::SKIN) {
        engine::Color skin = itemData->ItemColor();
        SetBodyColor(skin);
        if (auto* hand = _handDefault.Get()) hand->SetColor(skin);
        if (ColorPicker* picker = Picker()) picker->SetColorSkin(skin);
        for (SLOT_ID dressed : {SLOT_ID::UPPER, SLOT_ID::DRESS, SLOT_ID::JACKET})
            if (const auto* entry = _slotCache.Find(dressed))
                if (ItemModel* model = entry->Get()) model->CheckAttachment();
        return;
    }

    ItemModel* current = nullptr;
    if (const auto* entry = _slotCache.Find(s)) {
        current = entry->Get();
        // Something else destroyed the slot's object: the slot is empty.
        if (!current) _slotCache.Remove(s);
    }

    if (itemData->IsNone()) {
        if (current) TakeOff(s);
        return;
    }

    // An earlier conflict check may have hidden this object. It is shown again here because
    // CheckConflict passes over hidden objects when it looks for coverers, and would otherwise
    // miss the conflicts of the item just put on.
    if (current) {
        current->GetGameObject().SetActive(true);
        current->SetInfoItem(itemData, false);
        PlayBlink(s);
    } else {
        ItemModel* model = _templateItem.Instantiate<ItemModel>();
        if (!model) {
            engine::Debug::LogError("ModelController: the item template makes no ItemModel; " +
                                    itemData->Name() + " is not worn");
            return;
        }
        model->GetTransform().SetParent(GetSlotByCatalog(s), true);
        PlayBlink(s);
        model->SetInfoItem(itemData, false);
        // Cached before the steps below, because CheckConflict and the inner garment checks read
        // the slot cache to learn what is worn.
        _slotCache.Set(s, model->AsRef<ItemModel>());
    }

    // The covering item is read from the conflict cache as the last check left it; a coverer destroyed
    // since then is gone and evicts nothing (so a covered bra slot cannot evict over and over).
    if (const auto* coverer = _conflictCache.Find(s)) {
        // With a dress that lists UPPER as a conflict, the last check recorded UPPER -> dress.
        // Wearing a top now finds the dress here, drops DRESS from the slot cache and destroys the
        // object. The slot is read first, while the model still answers.
        if (ItemModel* evicted = coverer->Get()) {
            auto evictedSlot = SlotOf(evicted->ItemData());
            if (evictedSlot) _slotCache.Remove(*evictedSlot);
            engine::Destroy(&evicted->GetGameObject());
            if (evictedSlot == SLOT_ID::UPPER) UpdateItem(_bra);
        }
    }

    // Has to wait until the coverer is out of the slot cache; run earlier, it would count that
    // piece again and hide the new item.
    CheckConflict();

    // Comes after the conflict check because UpdateHairColor reaches visible hair only, and that
    // check has just settled what is visible.
    if (s == SLOT_ID::HAIR_FRONT || s == SLOT_ID::HAIR_BACK)
        if (ColorPicker* picker = Picker()) UpdateHairColor(picker->SelectedColor());

    if (s == SLOT_ID::UPPER || s == SLOT_ID::JACKET)
        CheckHasInnerLower();
    else if (s == SLOT_ID::LOWER)
        CheckHasInnerUpper();
}

void ModelController::SetItemDefault() {
    UpdateItem(_eyesDefault);
    UpdateItem(_hairDefault);
}

void ModelController::LoadDefaultPictures() const {
    for (const ItemSO* item : {_underwear, _bra, _eyesDefault, _hairDefault})
        if (item) LoadWornPictures(*item);
}

// A hidden piece counts as present, so a covered lower piece is not replaced. If the underwear
// belongs to LOWER and the bra to UPPER, a jacket alone brings the underwear, whose own UpdateItem
// brings the bra; that one finds LOWER filled and the chain ends.
void ModelController::CheckHasInnerLower() {
    if (!_slotCache.ContainsKey(SLOT_ID::LOWER)) UpdateItem(_underwear);
}

void ModelController::CheckHasInnerUpper() {
    if (!_slotCache.ContainsKey(SLOT_ID::UPPER)) UpdateItem(_bra);
}

void ModelController::SetItemsForModel(const std::vector<const ItemSO*>* listItemSO) {
    if (!listItemSO) return;
    if (ColorPicker* picker = Picker()) SetBodyColor(picker->ColorSkin());
    // UpdateItem refuses an entry it cannot wear with a warning, so the next one is still worn.
    for (const ItemSO* item : *listItemSO)
        UpdateItem(item);
}

void ModelController::SetItemsInRewardOnline(const std::vector<const ItemSO*>* listItemSO) {
    if (!listItemSO) return;
    if (ColorPicker* picker = Picker()) SetBodyColor(picker->ColorSkin());
    ClearAllSlot();
    for (const ItemSO* item : *listItemSO)
        UpdateItem(item);
}

// The entry points into the cache, so the object is reached before Remove drops it. If the object
// is already gone, the slot is just forgotten.
void ModelController::ClearSlot(SLOT_ID slotID) {
    const auto* entry = _slotCache.Find(slotID);
    if (!entry) return;
    if (ItemModel* model = entry->Get()) model->GetGameObject().SetActive(false);
    _slotCache.Remove(slotID);
}

void ModelController::DestroySlot(SLOT_ID slotID) {
    const auto* entry = _slotCache.Find(slotID);
    if (!entry) return;
    if (ItemModel* model = entry->Get()) engine::Destroy(&model->GetGameObject());
    _slotCache.Remove(slotID);
}

void ModelController::ClearSlotInModelClickNone(SLOT_ID slot) {
    if (slot == SLOT_ID::EYES)
        UpdateItem(_eyesDefault);
    else if (slot == SLOT_ID::HAIR_FRONT)
        UpdateItem(_hairDefault);
    else
        TakeOff(slot);
}

// The null test matters: a coverer destroyed since the last check also answers null, and would
// otherwise match an empty slot.
bool ModelController::Covers(const ItemModel* model) const {
    if (!model) return false;
    for (const engine::Ref<ItemModel>& coverer : _conflictCache.Values())
        if (coverer.Get() == model) return true;
    return false;
}

void ModelController::TakeOff(SLOT_ID slot) {
    const auto* entry = _slotCache.Find(slot);
    // Asked before the object goes: a destroyed object's handles answer none at once.
    const bool covering = entry && Covers(entry->Get());
    DestroySlot(slot);
    // What the piece hid shows again; left hidden, it would be lost the next time its tab opens.
    if (covering) CheckConflict();
}

void ModelController::ClearAllSlot() {
    for (SLOT_ID slot : _slotCache.Keys())
        ClearSlot(slot);
    _slotCache.Clear();
}

void ModelController::ClearCache() {
    _slotCache.Clear();
    _conflictCache.Clear();
}

ItemModel* ModelController::GetActiveItemAtSlot(SLOT_ID slotId) const {
    const auto* entry = _slotCache.Find(slotId);
    ItemModel* model = entry ? entry->Get() : nullptr;
    return model && model->GetGameObject().ActiveSelf() ? model : nullptr;
}

ItemModel* ModelController::ModelChangeColor(const CatalogSO* tabCatalog) const {
    return tabCatalog ? GetActiveItemAtSlot(tabCatalog->SlotID()) : nullptr;
}

// A negative id becomes a huge index in the cast, so the one size test covers both ends. The
// result is not null, so callers can use it as a parent without a check.
engine::Transform* ModelController::GetSlotByCatalog(SLOT_ID slotId) {
    auto index = static_cast<std::size_t>(slotId);
    if (index < _slots.size())
        if (engine::Transform* slot = _slots[index].Get()) return slot;
    if (!_slots.empty())
        if (engine::Transform* fallback = _slots[0].Get()) return fallback;
    return &GetTransform();
}

void ModelController::UpdateHairColor(engine::Color color) {
    if (ItemModel* front = GetActiveItemAtSlot(SLOT_ID::HAIR_FRONT)) front->SetColor(color);
    if (ItemModel* back = GetActiveItemAtSlot(SLOT_ID::HAIR_BACK)) back->SetColor(color);
    if (_isHairTab && _isHairTab())
        if (ColorPicker* picker = Picker()) picker->TogglePanel(true);
}

// The first pass records who covers what, and the second sets visibility from that record. Hiding
// pieces during the first pass would stop them from counting as coverers later in the same walk.
// When two pieces cover one slot, the first in cache order is recorded. With a worn top and a
// visible jacket that lists UPPER, the record is UPPER -> jacket, so the top is hidden and the
// jacket stays. A piece shown again here starts to cover others at the next check.
void ModelController::CheckConflict() {
    _conflictCache.Clear();
    const std::vector<SLOT_ID> keys = _slotCache.Keys();
    for (SLOT_ID key : keys) {
        const engine::Ref<ItemModel>& ref = *_slotCache.Find(key);
        ItemModel* model = ref.Get();
        if (!model || !model->GetGameObject().ActiveSelf() || !model->ItemData()) continue;
        for (const CatalogSO* covered : model->ItemData()->Conflict())
            if (covered && !_conflictCache.ContainsKey(covered->SlotID()))
                _conflictCache.Set(covered->SlotID(), ref);
    }
    for (SLOT_ID key : keys) {
        ItemModel* model = _slotCache.Find(key)->Get();
        if (!model) continue;
        SLOT_ID own =
            model->ItemData() && model->ItemData()->Catalog() ? model->ItemData()->Catalog()->SlotID() : key;
        model->GetGameObject().SetActive(!_conflictCache.ContainsKey(own));
    }
}

void ModelController::ShowEff() {
    if (!_effect) return;
    if (engine::GameObject* copy = _effect.Instantiate(&GetTransform())) copy->SetActive(true);
}

// Hidden pieces are saved too, so a covered top stays in the record. Entries with a destroyed
// object or no item are left out, which is why SaveModel can follow the pointers in Items without
// a null test.
DollSave ModelController::MakeDollSave(int id) {
    ListItemModels.clear();
    for (const engine::Ref<ItemModel>& ref : _slotCache.Values())
        if (const ItemModel* model = ref.Get(); model && model->ItemData())
            ListItemModels.push_back(model->ItemData());
    DollSave save;
    save.Id = id;
    save.Items = ListItemModels;
    if (ColorPicker* picker = Picker())
        save.color = ColorToText(picker->isRGB ? picker->CustomColor() : picker->SelectedColor());
    else
        save.color = ColorToText(engine::Color::White());
    const engine::SpriteRenderer* body = _mainBody.Get();
    save.ColorSkin = ColorToText(body ? body->GetColor() : engine::Color::White());
    save.PreviewPath = Utils::PreviewPath(id);
    return save;
}

ModelController::SaveResult ModelController::GetAllItemInModel() {
    if (platform::Prefs::GetInt(SaveKeys::PLAYER_DATA_CURRENT_EDIT) == -1)
        return SaveModel() ? SaveResult::Saved : SaveResult::Failed;
    return EditModel() ? SaveResult::Edited : SaveResult::Failed;
}

// With the index at 7, the doll is stored as 7 and the index becomes 8. If the write fails the
// index stays at 7, so the next attempt uses the same id.
bool ModelController::SaveModel() {
    const int id = platform::Prefs::GetInt(SaveKeys::PLAYER_DATA_INDEX);
    const DollSave save = MakeDollSave(id);
    if (!_saveHooks.writeFile || !_saveHooks.writeFile(save)) {
        engine::Debug::LogError("ModelController: doll " + std::to_string(id) + " was not saved");
        return false;
    }
    platform::Prefs::SetInt(SaveKeys::PLAYER_DATA_INDEX, id + 1);
    platform::Prefs::SetInt(SaveKeys::COUNT_SAVE_PLAYER,
                            platform::Prefs::GetInt(SaveKeys::COUNT_SAVE_PLAYER) + 1);
    auto report = [this](const std::string& name) {
        if (_saveHooks.addTrackingEvent) _saveHooks.addTrackingEvent(name);
    };
    for (const ItemSO* item : save.Items)
        if (const CatalogSO* catalog = item->Catalog(); catalog && IsLoggedCatalog(catalog->CatalogName()))
            report("choose_item_" + catalog->CatalogName() + "_" + std::to_string(item->ItemID()));
    // The hundredth save reports win_level_100; the next one still moves the count to 101 but
    // sends no such event.
    const int wins = platform::Prefs::GetInt(SaveKeys::TIMES_WIN_LEVEL) + 1;
    platform::Prefs::SetInt(SaveKeys::TIMES_WIN_LEVEL, wins);
    if (wins <= LAST_WIN_LEVEL_EVENT) report("win_level_" + std::to_string(wins));
    return true;
}

// Without the hook the record is not built, so ListItemModels keeps its earlier content.
bool ModelController::EditModel() {
    const int id = platform::Prefs::GetInt(SaveKeys::PLAYER_DATA_CURRENT_EDIT);
    if (_saveHooks.editUerData && _saveHooks.editUerData(MakeDollSave(id))) return true;
    engine::Debug::LogError("ModelController: the changes to doll " + std::to_string(id) + " were not saved");
    return false;
}

// Walks a copy of the handles and asks each one again at its turn, so a piece that went away along
// with an earlier one is passed over.
void ModelController::DeleteDataModel() {
    const std::vector<engine::Ref<ItemModel>> snapshot = _slotCache.Values();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (ItemModel* model = it->Get()) engine::DestroyImmediate(&model->GetGameObject());
    _slotCache.Clear();
    _conflictCache.Clear();
}

// The slot cache is read after the wait, so pieces put on during that half second are destroyed as
// well.
engine::Routine ModelController::DeleteDataDoll() {
    co_await engine::WaitForSeconds{DELETE_DOLL_DELAY};
    DeleteDataModel();
}

} // namespace Vestiary
