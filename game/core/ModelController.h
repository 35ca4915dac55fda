#pragma once
// ModelController: the doll on the dress-up screen. It owns the body and default-hand renderers (through
// the layout), one transform per slot, a template for item drawing objects, the four default items and
// two effect templates, and keeps two ordered caches (see OrderedSlotMap for the place order that every
// walk follows):
//   slot cache      SLOT_ID -> the ItemModel the slot holds (hidden ones stay in it);
//   conflict cache  SLOT_ID -> the worn ItemModel that covers that slot.
// Every change of clothing goes through UpdateItem. The controller creates and destroys the drawing
// objects of its slot cache and the effect copies; it does not own the items, templates or transforms.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CatalogSO.h"
#include "game/core/DollSave.h"
#include "game/core/ItemModel.h"
#include "game/core/ItemSO.h"
#include "game/core/OrderedSlotMap.h"

namespace Vestiary {

class ModelController : public engine::Component {
public:
    using SlotMap = OrderedSlotMap<SLOT_ID, engine::Ref<ItemModel>>;

    // The authored scene data the layout hands over (DollBuilder builds it from Data/Doll/Doll.json).
    struct Parts {
        engine::Template templateItem{};                     // a SpriteRenderer + ItemModel object
        std::vector<engine::Ref<engine::Transform>> slots{}; // indexed by SLOT_ID value; entries may be empty
        engine::Ref<engine::SpriteRenderer> mainBody{};
        engine::Ref<engine::SpriteRenderer> handDefault{};
        const ItemSO* bra = nullptr;
        const ItemSO* underwear = nullptr;
        const ItemSO* eyesDefault = nullptr;
        const ItemSO* hairDefault = nullptr;
        engine::Template effect{};      // appear effect; may be empty (then nothing is played)
        engine::Template effectBlink{}; // played for a second at a slot whenever an item is worn there
    };
    void Wire(Parts parts);
    // Whether the dress-up screen's selected tab is a hair tab; when it answers true, changing the hair
    // colour shows the colour panel. Unset: never.
    void SetHairTabQuery(std::function<bool()> isHairTabSelected) {
        _isHairTab = std::move(isHairTabSelected);
    }

    // The store and analytics a save reaches; they sit above the doll core, so the layout hands them in.
    // Unset, nothing is stored and every save fails.
    struct SaveHooks {
        std::function<bool(const DollSave&)> writeFile;   // a new doll; true once the file holds it
        std::function<bool(const DollSave&)> editUerData; // replaces the doll with the same Id; same answer
        std::function<void(const std::string&)> addTrackingEvent; // an analytics event by name
    };
    void SetSaveHooks(SaveHooks hooks) { _saveHooks = std::move(hooks); }

    // Dressing.
    // Wears one item: hand visibility, skin, none item, wear (reusing the slot's object), eviction of the
    // item covering this slot, conflict check, hair colour and the garment rule, in that order. Nested
    // UpdateItem calls for default items run whole before the outer call goes on. A none item takes the
    // slot's piece off and stops there, with a conflict check only when that piece covered others, so
    // what it hid shows again. An item without a catalog cannot be worn: it is refused with a warning.
    void UpdateItem(const ItemSO* itemData);
    // Despite the names these check nothing: they put the default underwear and the default bra on.
    void CheckUnderwear() { UpdateItem(_underwear); }
    void CheckBra() { UpdateItem(_bra); }
    void SetItemDefault(); // default eyes, then default hair
    // Loads what the four default pieces draw, so that the picture store has them at hand when a new doll
    // puts them on as its screen opens; nothing is kept here.
    void LoadDefaultPictures() const;
    void CheckHasInnerLower();
    void CheckHasInnerUpper();
    // Loads a saved doll for editing: a null list does nothing; otherwise the body takes
    // ColorPicker::ColorSkin and the items are worn in list order, skipping any that cannot be worn.
    void SetItemsForModel(const std::vector<const ItemSO*>* listItemSO);
    // Tries on a set of items: a null list does nothing; otherwise the body takes ColorPicker::ColorSkin,
    // every slot is cleared and the items are worn in list order.
    void SetItemsInRewardOnline(const std::vector<const ItemSO*>* listItemSO);

    // Clearing. ClearSlot, DestroySlot, ClearSlotInModel and ClearAllSlot leave the conflict cache as it
    // is until the next CheckConflict, so pieces they uncover stay hidden until then.
    void ClearSlot(SLOT_ID slotID);   // hides the slot's object and forgets it
    void DestroySlot(SLOT_ID slotID); // destroys the slot's object (at frame end) and forgets it
    void ClearSlotInModel(SLOT_ID slot) { ClearSlot(slot); }
    // The "wear nothing" choice of a tab: EYES and HAIR_FRONT get their defaults back, others are taken
    // off as a none item takes them off (the pieces they covered show again).
    void ClearSlotInModelClickNone(SLOT_ID slot);
    void ClearAllSlot();
    void ClearCache(); // both caches, without touching any drawing object
    void ClearAllSlotWhenDressUp() {}

    // Queries and colour. The pointers are for use within the call.
    ItemModel* GetActiveItemAtSlot(SLOT_ID slotId) const;
    // The visible drawing object in the slot of a tab's catalog, or null.
    ItemModel* ModelChangeColor(const CatalogSO* tabCatalog) const;
    // The slot's transform, or slot 0's when the slot has none (the doll itself when neither exists).
    engine::Transform* GetSlotByCatalog(SLOT_ID slotId);
    void UpdateHairColor(engine::Color color);
    void CheckConflict();

    // Effects.
    void ShowEff(); // a copy of the appear effect under the doll, active
    // Makes the appear-effect template inactive. ShowEff activates its copies all the same, and copies
    // already playing keep playing, so nothing changes on screen.
    void SetActiveEffect() { _effect.SetActive(false); }

    // Saving and tearing down. A save stores the record first; the ids, counters and events move only once
    // the file holds it, so a save that fails leaves them all as they were.
    enum class SaveResult { Saved, Edited, Failed };
    // A new doll while "player_data_current_index" is -1, else the doll of that id.
    SaveResult GetAllItemInModel();
    // A new doll with the id "player_data_index", which then moves on; counts it in "count_save_player"
    // and "time_win_and_start" and reports its dresses, hair and jackets ("choose_item_") and its number up
    // to 100 ("win_level_"). False when it could not be stored.
    bool SaveModel();
    // Replaces the record of the doll being edited; no counter moves and nothing is reported.
    bool EditModel();
    // Destroys every drawing object of the slot cache now, last to first, and clears both caches.
    void DeleteDataModel();
    // The same after 0.5 s of game time (a routine to start on this component).
    engine::Routine DeleteDataDoll();

    // Read access for the save flow and the screen.
    const SlotMap& SlotCache() const { return _slotCache; }
    const SlotMap& ConflictCache() const { return _conflictCache; }
    engine::SpriteRenderer* MainBody() const { return _mainBody.Get(); }
    engine::SpriteRenderer* HandDefault() const { return _handDefault.Get(); }

    // Scratch list filled when a doll is saved or edited.
    std::vector<const ItemSO*> ListItemModels;

protected:
    void Start() override;

private:
    // The slot of an item's catalog; nullopt (with a warning) for an item that cannot be worn.
    static std::optional<SLOT_ID> SlotOf(const ItemSO* item);
    void SetBodyColor(engine::Color color);
    void PlayBlink(SLOT_ID slot);
    // Whether the last conflict check recorded model as the coverer of some slot.
    bool Covers(const ItemModel* model) const;
    // Destroys the slot's piece; when it covered other slots, the conflict check runs again.
    void TakeOff(SLOT_ID slot);
    // The record of the doll as worn now, filling ListItemModels.
    DollSave MakeDollSave(int id);

    engine::Template _templateItem;
    std::vector<engine::Ref<engine::Transform>> _slots;
    SlotMap _slotCache;
    SlotMap _conflictCache;
    engine::Ref<engine::SpriteRenderer> _mainBody;
    const ItemSO* _bra = nullptr;
    const ItemSO* _underwear = nullptr;
    const ItemSO* _eyesDefault = nullptr;
    const ItemSO* _hairDefault = nullptr;
    engine::Template _effect;
    engine::Template _effectBlink;
    engine::Ref<engine::SpriteRenderer> _handDefault;
    std::function<bool()> _isHairTab;
    SaveHooks _saveHooks;
};

} // namespace Vestiary
