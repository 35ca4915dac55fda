/*
 * Checks how the doll decides which items are worn, which are hidden and which objects are reused,
 * hidden or destroyed. Most steps go through UpdateItem, which fills the slot map, evicts a
 * recorded coverer of the new item's slot, adds underwear or a bra where needed and refreshes
 * visibility and the hand. Worn lists the result as slot, item name and shown flag in the map's
 * walk order, where a freed place is taken by the next new key, so expected lists also reveal the
 * order of the steps. The conflict cache links a covered slot to its coverer and can outlive the
 * worn entry it came from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WardrobeFixture.h"

namespace gamecoretest {
namespace {

using S = SLOT_ID;

// A new doll is made for each test, because worn items, the conflict cache and the wiring carry
// over from one call to the next.
class ModelControllerTest : public WardrobeTest {
protected:
    ModelControllerTest() : doll(MakeDoll()) {}

    // Runs whole frames of the scene loop, which is how time passes for first-frame work and timed
    // removal.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Loop().RunFrame();
    }

    ModelController* doll;
};

TEST_F(ModelControllerTest, NewDollGetsItsDefaultsInOrder) {
    // The colour is chosen before the defaults are worn, because the default front hair is
    // expected to take the picker's selected colour.
    Picker().SetRGB("FF8000");
    doll->CheckUnderwear();
    doll->CheckBra();
    doll->SetItemDefault();
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::INNER_LOWER, "Underwear", true},
                                               {S::INNER_UPPER, "Bra", true},
                                               {S::EYES, "Eyes", true},
                                               {S::HAIR_FRONT, "Hair", true}}));
    ItemModel* front = At(*doll, S::HAIR_FRONT);
    EXPECT_EQ(front->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetColor(),
              Picker().SelectedColor());
    // Each worn object hangs under its own slot's transform, at the item's sorting order.
    EXPECT_EQ(front->GetTransform().Parent(), doll->GetSlotByCatalog(S::HAIR_FRONT));
    EXPECT_EQ(front->GetGameObject().GetComponent<engine::SpriteRenderer>()->SortingOrder(), 10);
}

TEST_F(ModelControllerTest, NoneItem) {
    const ItemSO* noTop = Item("NoTop", S::UPPER, 0, {}, {}, /*none=*/true);
    // The hand starts hidden so that the none item's effect on it can be seen.
    hand->GetGameObject().SetActive(false);
    doll->UpdateItem(noTop); // into an empty slot: only the hand changes, and no underwear follows
    EXPECT_TRUE(Worn(*doll).empty());
    EXPECT_TRUE(hand->GetGameObject().ActiveSelf());

    doll->UpdateItem(Item("Tee", S::UPPER, 1));
    // The object is fetched while it is still worn, since the none item removes the UPPER entry
    // from the map.
    ItemModel* tee = At(*doll, S::UPPER);
    doll->UpdateItem(noTop);
    EXPECT_FALSE(doll->SlotCache().ContainsKey(S::UPPER));
    EXPECT_TRUE(tee->IsDestroyed());
    // The underwear that came with the tee stays: taking off the top does not undo what wearing it
    // added.
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::INNER_LOWER, "Underwear", true}}));
}

TEST_F(ModelControllerTest, RewearingReusesTheObjectAndRebuildsAttachments) {
    int blinks = 0;
    ModelController::Parts parts;
    // Rewired with a blink effect that counts its copies, and a single slot transform.
    engine::Template blink("Blink", [&](engine::GameObject&) { ++blinks; });
    parts.effectBlink = blink;
    parts.templateItem = engine::Template("ItemModel", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        go.AddComponent<ItemModel>();
    });
    // With one transform wired, every slot falls back to it. Blink copies for the tee and the
    // underwear therefore gather under the same parent and can be counted together.
    parts.slots = {doll->GetTransform().AsRef()};
    parts.underwear = underwear;
    doll->Wire(parts);

    const ItemSO* sleeve = Item("Sleeve", S::UPPER, 50);
    const ItemSO* tee = Item("Tee", S::UPPER, 1, {}, {{.ItemData = sleeve}, {.ItemData = sleeve}});
    doll->UpdateItem(tee);
    ItemModel* first = At(*doll, S::UPPER);
    doll->UpdateItem(tee);
    EXPECT_EQ(At(*doll, S::UPPER), first);
    // Two attachments after two wearings show that the pieces were replaced; adding them again
    // would give four children.
    EXPECT_EQ(first->GetTransform().ChildCount(), 2);
    EXPECT_EQ(blinks, 4); // tee, underwear, and both again (no LOWER is worn, so the underwear is re-worn)

    // A blink copy lives for one second of game time under the slot.
    engine::Transform* slot = doll->GetSlotByCatalog(S::UPPER);
    auto blinkCount = [&] {
        int n = 0;
        for (engine::Transform* child : slot->Children())
            n += child->GetGameObject().Name() == "Blink";
        return n;
    };
    EXPECT_EQ(blinkCount(), 4);
    // After 55 frames the copies must still be there, and after 65 they must be gone. The gap
    // around one second leaves room for rounding in the frame time.
    Frames(55);
    EXPECT_EQ(blinkCount(), 4);
    Frames(10);
    EXPECT_EQ(blinkCount(), 0);
}

// A dress hides the top and skirt it covers without removing them, so they keep their places and
// return once the dress is evicted.
TEST_F(ModelControllerTest, DressOverTopAndSkirtThenANewTop) {
    const ItemSO* top = Item("Top", S::UPPER, 1);
    const ItemSO* skirt = Item("Skirt", S::LOWER, 1);
    const ItemSO* dress = Item("Dress", S::DRESS, 1, {S::UPPER, S::LOWER});
    const ItemSO* newTop = Item("NewTop", S::UPPER, 2);
    doll->UpdateItem(top); // no LOWER yet: the underwear comes with it
    doll->UpdateItem(skirt);
    doll->UpdateItem(dress);
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::UPPER, "Top", false},
                                               {S::INNER_LOWER, "Underwear", true},
                                               {S::LOWER, "Skirt", false},
                                               {S::DRESS, "Dress", true}}));
    // A worn dress hides the hand, just as a jacket does.
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
    ItemModel* topObject = At(*doll, S::UPPER);
    // Both pointers are needed after the next update: one to prove that the object is reused, the
    // other because the dress will have left the map.
    ItemModel* dressObject = At(*doll, S::DRESS);

    doll->UpdateItem(newTop);
    // The hidden top's object now shows the new top; the dress is evicted without a bra (it is not an
    // UPPER), the skirt shows again, and no underwear is added because a LOWER is worn.
    EXPECT_EQ(At(*doll, S::UPPER), topObject);
    EXPECT_TRUE(dressObject->IsDestroyed());
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::UPPER, "NewTop", true},
                                               {S::INNER_LOWER, "Underwear", true},
                                               {S::LOWER, "Skirt", true}}));
}

// Removing a coverer by either route, a none item or the tab's nothing, must show what it hid;
// removing an unrelated piece must not.
TEST_F(ModelControllerTest, TakingOffACovererShowsWhatItHid) {
    const ItemSO* back = Item("LongBack", S::HAIR_BACK, 1);
    const ItemSO* beanie = Item("Beanie", S::HAT, 1, {S::HAIR_BACK});
    const ItemSO* noHat = Item("NoHat", S::HAT, 0, {}, {}, /*none=*/true);
    const ItemSO* top = Item("Top", S::UPPER, 1);
    const ItemSO* skirt = Item("Skirt", S::LOWER, 1);
    const ItemSO* dress = Item("Dress", S::DRESS, 1, {S::UPPER, S::LOWER});
    const ItemSO* boots = Item("Boots", S::SHOE, 1);
    struct Case {
        const char* name;
        // The order matters: the coverer is worn after the pieces it hides. A long back hair worn
        // after the beanie would evict the beanie instead of being hidden.
        std::vector<const ItemSO*> worn;
        std::function<void()> takeOff;
        std::vector<Entry> expected;
    };
    const std::vector<Case> cases = {
        {"the none hat",
         {back, beanie},
         [&] { doll->UpdateItem(noHat); },
         {{S::HAIR_BACK, "LongBack", true}}},
        {"the hat tab's nothing",
         {back, beanie},
         [&] { doll->ClearSlotInModelClickNone(S::HAT); },
         {{S::HAIR_BACK, "LongBack", true}}},
        {"the dress tab's nothing",
         {top, skirt, dress},
         [&] { doll->ClearSlotInModelClickNone(S::DRESS); },
         {{S::UPPER, "Top", true}, {S::INNER_LOWER, "Underwear", true}, {S::LOWER, "Skirt", true}}},
        {"a piece that covers nothing",
         {back, beanie, boots},
         [&] { doll->ClearSlotInModelClickNone(S::SHOE); },
         {{S::HAIR_BACK, "LongBack", false}, {S::HAT, "Beanie", true}}},
    };
    for (const Case& c : cases) {
        // The cases share one doll. ClearAllSlot leaves the conflict cache alone, so without
        // ClearCache a coverer from the previous case could still be evicted in the next.
        doll->ClearAllSlot();
        doll->ClearCache();
        for (const ItemSO* item : c.worn)
            doll->UpdateItem(item);
        c.takeOff();
        EXPECT_EQ(Worn(*doll), c.expected) << c.name;
    }
}

TEST_F(ModelControllerTest, EvictingAnUpperCovererWearsTheBraFirst) {
    const ItemSO* hoodie = Item("Hoodie", S::UPPER, 1, {S::HAT});
    doll->UpdateItem(hoodie);
    // The hoodie's object is kept here because the cap's conflict check destroys it and gives its
    // place to the bra.
    ItemModel* hoodieObject = At(*doll, S::UPPER);
    doll->UpdateItem(Item("Cap", S::HAT, 1));
    // The bra takes the place the hoodie freed, so it was added before the hat's own conflict check.
    EXPECT_TRUE(hoodieObject->IsDestroyed());
    // Places before the cap are UPPER 0 and INNER_LOWER 1. The cap takes place 2, the eviction
    // frees place 0, and the bra fills it, so the bra is listed first.
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::INNER_UPPER, "Bra", true},
                                               {S::INNER_LOWER, "Underwear", true},
                                               {S::HAT, "Cap", true}}));
    // With the hoodie gone nothing covers the hat, so the refreshed cache holds no entry for it
    // and the cap is shown.
    EXPECT_FALSE(doll->ConflictCache().ContainsKey(S::HAT));
}

// The cache holds one coverer per slot, so wearing a covered item evicts one piece at a time even
// when two pieces cover it.
TEST_F(ModelControllerTest, TwoCoverersOfHat) {
    doll->UpdateItem(Item("Hoodie", S::UPPER, 1, {S::HAT}));
    doll->UpdateItem(Item("Parka", S::JACKET, 1, {S::HAT}));
    EXPECT_EQ(doll->ConflictCache().Find(S::HAT)->Get(), At(*doll, S::UPPER)); // earlier in map order

    const ItemSO* cap = Item("Cap", S::HAT, 1);
    doll->UpdateItem(cap);
    // Only the recorded coverer goes; the parka now covers the hat, which stays hidden.
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::INNER_UPPER, "Bra", true},
                                               {S::INNER_LOWER, "Underwear", true},
                                               {S::JACKET, "Parka", true},
                                               {S::HAT, "Cap", false}}));
    ItemModel* parka = At(*doll, S::JACKET);
    EXPECT_EQ(doll->ConflictCache().Find(S::HAT)->Get(), parka);

    // DestroySlot is called directly, without a conflict check, so the cache may still refer to
    // the parka when the cap is worn again. That leftover reference must be harmless.
    doll->DestroySlot(S::JACKET);
    doll->UpdateItem(cap); // the destroyed parka evicts nothing and covers nothing any more
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::INNER_UPPER, "Bra", true},
                                               {S::INNER_LOWER, "Underwear", true},
                                               {S::HAT, "Cap", true}}));
}

TEST_F(ModelControllerTest, ClearAllSlotThenAnEviction) {
    doll->UpdateItem(Item("Hoodie", S::UPPER, 1, {S::HAT}));
    ItemModel* hoodie = At(*doll, S::UPPER);
    ItemModel* pants = At(*doll, S::INNER_LOWER);
    // ClearAllSlot empties the map but only hides the objects, so the pointers taken above can
    // still be checked.
    doll->ClearAllSlot();
    EXPECT_TRUE(Worn(*doll).empty());
    EXPECT_FALSE(hoodie->GetGameObject().ActiveSelf());
    EXPECT_FALSE(pants->GetGameObject().ActiveSelf());
    // The conflict cache still names the hidden hoodie until the next check.
    EXPECT_EQ(doll->ConflictCache().Find(S::HAT)->Get(), hoodie);

    doll->UpdateItem(Item("Cap", S::HAT, 1));
    // The cap evicts the hoodie through the leftover cache entry, although the hoodie is no longer
    // in the map.
    EXPECT_TRUE(hoodie->IsDestroyed());
    EXPECT_FALSE(pants->IsDestroyed()); // cleared objects are only hidden
    // The cleared map has no freed place to reuse, so the bra added by the eviction lands after
    // the cap, the reverse of the usual eviction order.
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::HAT, "Cap", true}, {S::INNER_UPPER, "Bra", true}}));
}

TEST_F(ModelControllerTest, HairColourSkipsHiddenBackHair) {
    doll->UpdateItem(Item("LongBack", S::HAIR_BACK, 1));
    doll->UpdateItem(hair);
    // The beanie hides the back hair but leaves it in the map, which is the state the colour
    // change has to respect.
    doll->UpdateItem(Item("Beanie", S::HAT, 1, {S::HAIR_BACK}));
    auto tint = [&](S slot) {
        return At(*doll, slot)->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetColor();
    };
    EXPECT_EQ(tint(S::HAIR_BACK), engine::Color::White());

    bool hairTab = false;
    // The query reads hairTab by reference each time it is called, so setting the variable later
    // switches tabs without setting a new query.
    doll->SetHairTabQuery([&] { return hairTab; });
    engine::GameObject* panel = engine::GameObject::Create("Palette");
    // The palette starts inactive so that it can only become active through UpdateHairColor.
    panel->SetActive(false);
    Picker().SetScrollRect(panel->AsRef());

    const engine::Color red{1, 0, 0, 1};
    doll->UpdateHairColor(red);
    // The colour reaches the visible front hair even while another tab is selected; the tab
    // decides only whether the palette opens.
    EXPECT_EQ(tint(S::HAIR_FRONT), red);
    EXPECT_EQ(tint(S::HAIR_BACK), engine::Color::White());
    EXPECT_FALSE(panel->ActiveSelf()); // the selected tab is not a hair tab
    hairTab = true;
    doll->UpdateHairColor(red);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ModelControllerTest, SkinRecoloursBodyHandAndRebuildsAttachments) {
    const ItemSO* sleeve = Item("Sleeve", S::UPPER, 50);
    doll->UpdateItem(Item("Tee", S::UPPER, 1, {}, {{.ItemData = sleeve}}));
    doll->UpdateItem(Item("Coat", S::JACKET, 1, {}, {{.ItemData = sleeve}, {.ItemData = sleeve}}));
    ItemSO::Definition tan;
    tan.catalog = Catalog(S::SKIN);
    tan.itemColor = {0.8f, 0.6f, 0.4f, 1};
    // The worn list is saved first, so that the comparison covers order and visibility as well as
    // the set of items.
    const auto before = Worn(*doll);
    doll->UpdateItem(Add("Tan", tan));

    EXPECT_EQ(Worn(*doll), before); // a skin item never takes a slot
    EXPECT_EQ(body->GetColor(), tan.itemColor);
    EXPECT_EQ(hand->GetColor(), tan.itemColor);
    EXPECT_EQ(Picker().ColorSkin(), tan.itemColor);
    for (S slot : {S::UPPER, S::JACKET}) {
        ItemModel* model = At(*doll, slot);
        // Without this check, a model that lost its attachments would pass, because the loop below
        // would have nothing to compare.
        ASSERT_FALSE(model->Attachments().empty());
        // Equal counts show that the rebuild removed the old pieces instead of leaving them as
        // unlisted children.
        EXPECT_EQ(model->GetTransform().ChildCount(), static_cast<int>(model->Attachments().size()));
        for (ItemModel* piece : model->Attachments())
            EXPECT_EQ(piece->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetColor(),
                      tan.itemColor);
    }
}

TEST_F(ModelControllerTest, HandHiddenWhileAJacketOrDressIsWorn) {
    doll->UpdateItem(Item("Coat", S::JACKET, 1));
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
    doll->UpdateItem(Item("Boots", S::SHOE, 1));
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf()); // the jacket is still worn
    doll->DestroySlot(S::JACKET);
    // Another item is worn because the hand is looked at again during an update; only after that
    // is it expected to show.
    doll->UpdateItem(Item("Boots", S::SHOE, 2));
    EXPECT_TRUE(hand->GetGameObject().ActiveSelf());
}

// Eyes and front hair may not be left empty, so choosing nothing there brings back the default
// item, while a slot such as SHOE is emptied and its object destroyed.
TEST_F(ModelControllerTest, ClickNoneRestoresDefaultsOrDestroys) {
    doll->UpdateItem(Item("BigEyes", S::EYES, 2));
    doll->UpdateItem(Item("Bob", S::HAIR_FRONT, 2));
    doll->UpdateItem(Item("Boots", S::SHOE, 1));
    ItemModel* boots = At(*doll, S::SHOE);
    doll->ClearSlotInModelClickNone(S::EYES);
    doll->ClearSlotInModelClickNone(S::HAIR_FRONT);
    doll->ClearSlotInModelClickNone(S::SHOE);
    EXPECT_TRUE(boots->IsDestroyed());
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::EYES, "Eyes", true}, {S::HAIR_FRONT, "Hair", true}}));

    ItemModel* eyesObject = At(*doll, S::EYES);
    // Unlike the click on nothing, this call restores no default: it hides the object, keeps it
    // alive and leaves no active item at the slot.
    doll->ClearSlotInModel(S::EYES);
    EXPECT_FALSE(eyesObject->GetGameObject().ActiveSelf());
    EXPECT_FALSE(eyesObject->IsDestroyed());
    EXPECT_EQ(doll->GetActiveItemAtSlot(S::EYES), nullptr);
    EXPECT_EQ(doll->GetActiveItemAtSlot(S::HAIR_FRONT), At(*doll, S::HAIR_FRONT));
    // The model to recolour is looked up by the slot of the given catalog, and a null catalog
    // yields null.
    EXPECT_EQ(doll->ModelChangeColor(Catalog(S::HAIR_FRONT)), At(*doll, S::HAIR_FRONT));
    EXPECT_EQ(doll->ModelChangeColor(nullptr), nullptr);
}

TEST_F(ModelControllerTest, LoadingAndTryingOnLists) {
    // The skin colour is set before the null lists are passed, so a body that stays white proves
    // they returned before applying it.
    Picker().SetRGBForSkin("C08060");
    doll->SetItemsForModel(nullptr);
    doll->SetItemsInRewardOnline(nullptr);
    EXPECT_EQ(body->GetColor(), engine::Color::White()); // a missing list does nothing at all

    const ItemSO* skirt = Item("Skirt", S::LOWER, 1);
    // The null entry in the middle must be skipped without ending the load, as the skirt behind it
    // is still expected.
    std::vector<const ItemSO*> saved{Item("Top", S::UPPER, 1), nullptr, skirt};
    doll->SetItemsForModel(&saved);
    EXPECT_EQ(body->GetColor(), Picker().ColorSkin());
    EXPECT_EQ(Worn(*doll),
              (std::vector<Entry>{
                  {S::UPPER, "Top", true}, {S::INNER_LOWER, "Underwear", true}, {S::LOWER, "Skirt", true}}));

    std::vector<const ItemSO*> outfit{skirt};
    doll->SetItemsInRewardOnline(&outfit);
    // Trying on replaces the whole outfit. The skirt makes underwear unnecessary, but no UPPER is
    // worn, so a bra is added after it.
    EXPECT_EQ(Worn(*doll), (std::vector<Entry>{{S::LOWER, "Skirt", true}, {S::INNER_UPPER, "Bra", true}}));
}

TEST_F(ModelControllerTest, ItemWithoutCatalogIsRefused) {
    doll->UpdateItem(Add("Loose", {.mainTexture = {"Pictures/Loose.svg"}}));
    EXPECT_TRUE(Worn(*doll).empty());
    // Exactly one line is expected, and it has to name the item so that the faulty asset can be
    // found.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Loose"), std::string::npos);
}

TEST_F(ModelControllerTest, MissingSlotTransformFallsBackToSlotZero) {
    ModelController::Parts parts;
    // SHOE has no transform of its own in this list. Boots bring no underwear with them, so none
    // needs to be wired.
    parts.slots = {engine::GameObject::Create("Slot0")->GetTransform().AsRef()};
    parts.templateItem = engine::Template("ItemModel", [](engine::GameObject& go) {
        go.AddComponent<engine::SpriteRenderer>();
        go.AddComponent<ItemModel>();
    });
    doll->Wire(parts);
    doll->UpdateItem(Item("Boots", S::SHOE, 1));
    EXPECT_EQ(At(*doll, S::SHOE)->GetTransform().Parent(), parts.slots[0].Get());
}

TEST_F(ModelControllerTest, FirstFrameTakesTheHandColourAsSkinAndEffectsPlay) {
    // Body and hand get different colours so that the check shows which one the skin is taken
    // from.
    body->SetColor({0.5f, 0.5f, 0.5f, 1});
    hand->SetColor({0.7f, 0.6f, 0.5f, 1});
    Frames(1);
    EXPECT_EQ(Picker().ColorSkin(), hand->GetColor());

    doll->ShowEff(); // no appear effect wired: nothing happens
    ModelController::Parts parts;
    parts.effect = engine::Template("Appear", [](engine::GameObject&) {});
    doll->Wire(parts);
    doll->ShowEff();
    engine::Transform* appear = doll->GetTransform().Find("Appear");
    ASSERT_NE(appear, nullptr);
    EXPECT_TRUE(appear->GetGameObject().ActiveSelf());
    // Copies are separate objects, so deactivating the template does not stop one that is already
    // playing.
    doll->SetActiveEffect(); // the template goes inactive; the copy already playing goes on
    EXPECT_TRUE(appear->GetGameObject().ActiveSelf());
    doll->ShowEff();
    int copies = 0;
    for (engine::Transform* child : doll->GetTransform().Children())
        copies += child->GetGameObject().Name() == "Appear" && child->GetGameObject().ActiveSelf();
    // The first copy is still active and the second is too, so ShowEff must activate its copy even
    // when the template is inactive.
    EXPECT_EQ(copies, 2);
}

} // namespace
} // namespace gamecoretest
