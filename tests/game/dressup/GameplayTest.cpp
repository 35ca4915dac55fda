/*
 * Checks how the dress-up screen turns catalogs into tabs and thumbnails, and what opening a tab
 * does to the doll. Most cases start a visit or select a tab, then compare the selected thumbnail
 * and the doll's slot cache with what they were before. Tabs and thumbnails are pooled across tab
 * changes and visits, so several cases follow the pool's size and the identity of its objects. The
 * rest cover making pieces ahead of a visit, taking clothes off, and the sliding of the list and
 * camera.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/ModelController.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

using Entry = WardrobeTest::Entry;

// The tabs stand in the order hats, front hair, shoes, eyes, at indexes 0 to 3, with lists of 3,
// 2, 1 and 4 items. The tests rely on both the indexes and the sizes; hair and shoes have no none
// item.
class GameplayTest : public DressUpTest {
protected:
    GameplayTest() {
        hats = {NoneItem("NoHat", S::HAT), Item("Cap", S::HAT, 1), Item("Crown", S::HAT, 2)};
        folders[Catalog(S::HAT)] = hats;
        folders[Catalog(S::HAIR_FRONT)] = {hair, Item("Bob", S::HAIR_FRONT, 2)};
        folders[Catalog(S::SHOE)] = {Item("Boot", S::SHOE, 1)};
        folders[Catalog(S::EYES)] = {NoneItem("NoEyes", S::EYES), eyes, Item("Cat", S::EYES, 2),
                                     Item("Doe", S::EYES, 3)};
        gameplay->_listCatalog = {Catalog(S::HAT), Catalog(S::HAIR_FRONT), Catalog(S::SHOE),
                                  Catalog(S::EYES)};
    }
    std::vector<const ItemSO*> hats;
};

TEST_F(GameplayTest, TabsAreBuiltOnceAndEveryVisitClicksTheFirst) {
    gameplay->StartGameplay();
    ASSERT_EQ(gameplay->ListTab().size(), 4u);
    EXPECT_EQ(Tab(0)->GetGameObject().Name(), "Tab0");
    EXPECT_EQ(Tab(3)->Catalog(), Catalog(S::EYES));
    EXPECT_EQ(gameplay->SelectedTab(), Tab(0));
    EXPECT_TRUE(Shows(Tab(0)->_selected));
    EXPECT_FALSE(Shows(Tab(1)->_selected));
    // The selected tab is drawn at 1.1 of its size.
    EXPECT_FLOAT_EQ(Tab(0)->GetTransform().LocalScale().x, 1.1f);
    EXPECT_EQ(platform::Prefs::GetInt("tab_adsHAT"), 1);

    gameplay->StartGameplay();
    EXPECT_EQ(gameplay->ListTab().size(), 4u);
    // The counter is static. Two visits without a click by the test bring it to 2, so each visit
    // clicked the first tab once, even though the second found it already selected.
    EXPECT_EQ(TabItem::indexSelected, 2) << "the automatic clicks count too";
}

TEST_F(GameplayTest, NothingWornOpensOnTheNoneThumbnailWithoutChangingTheDoll) {
    doll->CheckBra();
    // Taken after CheckBra, so a difference at the end can only come from opening the screen.
    const std::vector<Entry> before = Worn(*doll);
    gameplay->StartGameplay();
    ASSERT_EQ(gameplay->ListItemData(), hats);
    EXPECT_EQ(gameplay->SelectedPreview(), Thumb(0));
    EXPECT_TRUE(Thumb(0)->IsSelected());
    EXPECT_FALSE(Shows(Thumb(0)->_icNone)) << "selecting hides the markers";
    EXPECT_EQ(Worn(*doll), before);
}

TEST_F(GameplayTest, TheWornItemIsClickedWhenItsTabOpens) {
    // The crown is the third hat, so thumbnail 2 has to be selected although the none item at 0
    // comes first.
    doll->UpdateItem(hats[2]);
    gameplay->StartGameplay();
    EXPECT_EQ(gameplay->SelectedPreview(), Thumb(2));
    EXPECT_FALSE(Thumb(0)->IsSelected());

    // A hair tab shows the colour panel for the worn hair.
    doll->UpdateItem(hair);
    // Switched off by hand so that an active panel below can only be the hair tab's doing.
    panel->SetActive(false);
    gameplay->OnSelectCatalog(Tab(1));
    EXPECT_EQ(gameplay->SelectedPreview(), Thumb(0));
    EXPECT_TRUE(panel->ActiveSelf());
    // The hair list has two items, so the third thumbnail left from the hats is surplus.
    EXPECT_FALSE(Thumb(2)->GetGameObject().ActiveSelf());
}

// A covered piece stays in the slot cache with its object inactive. Opening its tab must select
// its thumbnail without wearing it again, as wearing it could push the covering piece off.
TEST_F(GameplayTest, AWornItemHiddenByAnotherIsSelectedWhenItsTabOpens) {
    const ItemSO* back = Item("LongBack", S::HAIR_BACK, 1);
    const ItemSO* top = Item("Top", S::UPPER, 1);
    folders[Catalog(S::HAIR_BACK)] = {NoneItem("NoBack", S::HAIR_BACK), back};
    folders[Catalog(S::UPPER)] = {NoneItem("NoTop", S::UPPER), top};
    struct Case {
        SLOT_ID tab;
        std::vector<const ItemSO*> worn;
        bool palette;
    };
    const std::vector<Case> cases = {
        {S::HAIR_BACK, {back, Item("Beanie", S::HAT, 3, {S::HAIR_BACK})}, true},
        {S::UPPER, {top, Item("Dress", S::DRESS, 1, {S::UPPER, S::LOWER})}, false},
    };
    for (const Case& c : cases) {
        const char* name = CatalogSO::SlotName(c.tab).data();
        // The cases share one doll, so slots and cache are both emptied before the next outfit
        // goes on.
        doll->ClearAllSlot();
        doll->ClearCache();
        for (const ItemSO* item : c.worn)
            doll->UpdateItem(item);
        const std::vector<Entry> before = Worn(*doll);
        // Guards the setup: the piece has to be worn and hidden, or the rest of the case would
        // prove nothing.
        ASSERT_FALSE(At(*doll, c.tab)->GetGameObject().ActiveSelf()) << name;
        panel->SetActive(false);
        // These catalogs are not in the fixture's list, so their tabs are made by hand and given
        // to the screen directly.
        auto* tab = engine::GameObject::Create("Tab")->AddComponent<TabItem>();
        tab->InitTab(Catalog(c.tab));
        gameplay->OnSelectCatalog(tab);
        // Index 0 holds the none item in both lists, so the worn piece is at 1.
        EXPECT_EQ(gameplay->SelectedPreview(), Thumb(1)) << name;
        EXPECT_EQ(Worn(*doll), before) << name << ": neither the hidden piece nor its coverer goes";
        EXPECT_EQ(panel->ActiveSelf(), c.palette) << name;
    }
}

TEST_F(GameplayTest, TheSelectedTabAgainKeepsItsThumbnailsAsTheyAre) {
    gameplay->StartGameplay();
    Thumb(1)->OnClickItem();
    ASSERT_EQ(At(*doll, S::HAT)->ItemData(), hats[1]);
    // Empties the doll behind the screen's back. The screen still holds thumbnail 1 as selected,
    // and this mismatch lets the test see whether a later click reaches the doll.
    doll->ClearAllSlot(); // as a torn-down doll between visits

    gameplay->StartGameplay();
    EXPECT_EQ(gameplay->SelectedPreview(), Thumb(1)) << "the list is not refilled";
    Thumb(1)->OnClickItem();
    EXPECT_EQ(At(*doll, S::HAT), nullptr) << "a selected thumbnail ignores clicks";
    // Another thumbnail is not selected, so its click does wear the item; this shows that the
    // ignored click above was due to the selection and not to the emptied doll.
    Thumb(2)->OnClickItem();
    EXPECT_EQ(At(*doll, S::HAT)->ItemData(), hats[2]);
}

// The lists go from 3 to 1 to 4 items. The pool stays at 3 for the shoe, with two hidden, and
// gains a single thumbnail for the eyes.
TEST_F(GameplayTest, ThePoolGrowsOnlyForMissingThumbnailsAndHidesTheSurplus) {
    gameplay->StartGameplay(); // three hats
    const ItemPreview* first = Thumb(0);
    gameplay->OnSelectCatalog(Tab(2)); // one shoe
    ASSERT_EQ(gameplay->ListPreview().size(), 3u);
    EXPECT_TRUE(Thumb(0)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Thumb(1)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Thumb(2)->GetGameObject().ActiveSelf());
    EXPECT_EQ(gameplay->SelectedPreview(), nullptr) << "nothing worn and no none item";

    gameplay->OnSelectCatalog(Tab(3)); // four eyes
    ASSERT_EQ(gameplay->ListPreview().size(), 4u);
    // The same object as at the start, so the pool was extended and not rebuilt.
    EXPECT_EQ(Thumb(0), first);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Thumb(i)->GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(Thumb(i)->ItemData(), gameplay->ListItemData()[i]) << i;
    }
    EXPECT_EQ(Thumb(3)->GetGameObject().Name(), "Item3");
    EXPECT_EQ(Thumb(3)->GetTransform().Parent(), &gameplay->_previewContent->Content()->GetTransform());
}

TEST_F(GameplayTest, AVisitTakesThePiecesMadeAheadAsItWouldHaveMadeThem) {
    int tabsMade = 0, thumbsMade = 0;
    gameplay->_templateTabCatalogVertical = TabTemplate(&tabsMade);
    gameplay->_templateItemPreviewVertical = ThumbnailTemplate<ItemPreview>(&thumbsMade);
    // Lists away from the origin: a copy keeps its place in the world when it is put in one.
    gameplay->_previewContent->GetTransform().SetPosition({3, 4, 0});
    // Pieces are made at the world origin and keep that place when parented. Under tabs at (-1, 2,
    // 0) the local position becomes (1, -2, 0), and under thumbnails at (3, 4, 0) it becomes (-3,
    // -4, 0).
    gameplay->_tabCatalogContent->GetTransform().SetPosition({-1, 2, 0});
    gameplay->PrepareVisit();
    // Pieces are made ahead over the frames that follow PrepareVisit; twenty are enough for four
    // tabs and four thumbnails.
    Frames(20);
    EXPECT_EQ(tabsMade, 4);
    EXPECT_EQ(thumbsMade, 4) << "as many thumbnails as the largest tab shows";
    EXPECT_TRUE(gameplay->ListTab().empty()) << "made ahead, not yet the visit's";
    EXPECT_TRUE(scene.FindObjectsOfType<TabItem>().empty()) << "nothing made ahead is active";

    gameplay->StartGameplay();
    // The hats tab opens first with three thumbnails, so the eyes tab is what brings the fourth
    // prepared one into use.
    gameplay->OnSelectCatalog(Tab(3)); // four eyes
    EXPECT_EQ(tabsMade, 4);
    EXPECT_EQ(thumbsMade, 4);
    EXPECT_EQ(gameplay->SelectedPreview(), Thumb(0)) << "the none thumbnail, as nothing is worn";
    struct Piece {
        // The common base class lets tabs and thumbnails be checked by the same loop.
        const engine::Component* piece;
        std::string name;
        const engine::ScrollRect* list;
        engine::Vector3 local;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < 4; ++i) {
        pieces.push_back({Tab(i), "Tab" + std::to_string(i), gameplay->_tabCatalogContent.Get(), {1, -2, 0}});
        pieces.push_back(
            {Thumb(i), "Item" + std::to_string(i), gameplay->_previewContent.Get(), {-3, -4, 0}});
    }
    for (const Piece& p : pieces) {
        const engine::GameObject& object = p.piece->GetGameObject();
        EXPECT_EQ(object.Name(), p.name);
        EXPECT_EQ(object.GetTransform().Parent(), &p.list->Content()->GetTransform()) << p.name;
        EXPECT_TRUE(object.ActiveInHierarchy()) << p.name;
        EXPECT_EQ(object.GetTransform().LocalPosition(), p.local) << p.name;
    }
    // The first tab was enlarged when the visit began, so a scale of 1 shows that it shrank back
    // once tab 3 was selected.
    EXPECT_FLOAT_EQ(Tab(0)->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Tab(3)->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(Thumb(2)->GetTransform().LocalScale().x, 1);
}

TEST_F(GameplayTest, AVisitBeforeEverythingIsMadeAheadMakesTheRestAndNothingIsMadeTwice) {
    int tabsMade = 0, thumbsMade = 0;
    gameplay->_templateTabCatalogVertical = TabTemplate(&tabsMade);
    gameplay->_templateItemPreviewVertical = ThumbnailTemplate<ItemPreview>(&thumbsMade);
    gameplay->PrepareVisit();
    // One frame is meant to leave the preparation unfinished, so the visit begins with part of the
    // pieces made and has to supply the others.
    Frames(1);
    gameplay->StartGameplay();
    ASSERT_EQ(gameplay->ListTab().size(), 4u);
    EXPECT_EQ(tabsMade, 4);
    EXPECT_EQ(Tab(3)->GetGameObject().Name(), "Tab3");
    // Preparation still has frames to run after the visit began. It has to count what the visit
    // made itself, or the totals would pass four.
    Frames(20);
    EXPECT_EQ(tabsMade, 4) << "the visit has its tabs";
    EXPECT_EQ(thumbsMade, 4) << "three for the hats, one more for the largest tab";
    gameplay->OnSelectCatalog(Tab(3));
    EXPECT_EQ(thumbsMade, 4);
    EXPECT_EQ(gameplay->ListPreview().size(), 4u);
    EXPECT_TRUE(Thumb(3)->GetGameObject().ActiveInHierarchy());
}

// Taking off a tab's piece is followed by default pieces where the body would be bare. Without the
// dress both underwear pieces return, and without other eyes the default ones do. Without the
// jacket only the bra is added, as the skirt still covers the lower half. Entries are compared in
// cache order, so the order in each expected list matters.
TEST_F(GameplayTest, WearingNothingFromATabFollowsThatTabsRules) {
    const ItemSO* dress = Item("Dress", S::DRESS, 1, {S::UPPER, S::LOWER});
    const ItemSO* skirt = Item("Skirt", S::LOWER, 1);
    const ItemSO* jacket = Item("Jacket", S::JACKET, 1);
    const ItemSO* catEyes = Item("CatEyes", S::EYES, 2);
    struct Case {
        SLOT_ID tab;
        std::vector<const ItemSO*> worn;
        std::vector<Entry> expected;
    };
    const std::vector<Case> cases = {
        {S::DRESS, {dress}, {{S::INNER_UPPER, "Bra", true}, {S::INNER_LOWER, "Underwear", true}}},
        {S::EYES, {catEyes}, {{S::EYES, "Eyes", true}}},
        {S::JACKET, {skirt, jacket}, {{S::LOWER, "Skirt", true}, {S::INNER_UPPER, "Bra", true}}},
        // The underwear takes the place the skirt freed, ahead of the bra.
        {S::LOWER, {skirt}, {{S::INNER_LOWER, "Underwear", true}, {S::INNER_UPPER, "Bra", true}}},
    };
    for (const Case& c : cases) {
        doll->ClearAllSlot();
        doll->ClearCache();
        for (const ItemSO* item : c.worn)
            doll->UpdateItem(item);
        // With an empty list the tab has no thumbnail to click when it opens, so the change on the
        // doll comes from ClearSlotInModel.
        folders[Catalog(c.tab)] = {};
        gameplay->_listCatalog = {Catalog(c.tab)};
        auto* tab = engine::GameObject::Create("Tab")->AddComponent<TabItem>();
        tab->InitTab(Catalog(c.tab));
        gameplay->OnSelectCatalog(tab);
        gameplay->ClearSlotInModel();
        EXPECT_EQ(Worn(*doll), c.expected) << CatalogSO::SlotName(c.tab);
    }
}

TEST_F(GameplayTest, UndressingLeavesOnlyTheUnderwear) {
    gameplay->SetItemWhenCreateDoll();
    doll->UpdateItem(hats[1]);
    gameplay->OnClickDelete();
    // The comparison covers the whole slot cache, so hair and eyes have to be gone along with the
    // hat.
    EXPECT_EQ(Worn(*doll),
              (std::vector<Entry>{{S::INNER_UPPER, "Bra", true}, {S::INNER_LOWER, "Underwear", true}}));
}

// The list and the camera each start at their resting place, are caught partway through the first
// slide, and must return to exactly where they began. The left-hand functions are checked at the
// end, back at 50.
TEST_F(GameplayTest, ASecondSlideReversesFromWhereTheFirstHasGot) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0.6f, 0, -10});
    gameplay->cam = camera->AsRef<engine::Camera>();
    auto* list = gameplay->_previewContent->GetGameObject().GetComponent<engine::RectTransform>();
    const float shown = Gameplay::LIST_SHOWN.x;
    list->SetAnchoredPosition(Gameplay::LIST_SHOWN);
    auto* left = engine::GameObject::Create("_functions_Left")->AddComponent<engine::RectTransform>();
    left->SetAnchoredPosition({50, 0});
    gameplay->_functions_Left = left->AsRef<engine::RectTransform>();

    gameplay->OnClickMove(1);
    // The flag turns false when the list is sent out and true when it is called back.
    EXPECT_FALSE(gameplay->check);
    Frames(30);
    const float listHalfway = list->AnchoredPosition().x;
    const float cameraHalfway = camera->GetTransform().Position().x;
    // On its way out past the right edge, a list's width (250) beyond where it rests.
    EXPECT_GT(listHalfway, shown);
    EXPECT_LT(listHalfway, shown + 250);
    EXPECT_LT(cameraHalfway, 0.6f);

    gameplay->OnClickMove(1);
    EXPECT_TRUE(gameplay->check);
    // The outward slide has to be cancelled, or two tweens would write the same position in each
    // frame.
    EXPECT_FALSE(engine::Tweens::IsTweening("moveOut"));
    // Two frames are few enough that the list is still between its resting place and the point
    // where it turned; a restart from the far end would put it beyond listHalfway.
    Frames(2);
    EXPECT_LT(list->AnchoredPosition().x, listHalfway) << "back from where it was, not from the end";
    EXPECT_GT(list->AnchoredPosition().x, shown);
    Frames(60);
    EXPECT_FLOAT_EQ(list->AnchoredPosition().x, shown);
    EXPECT_FLOAT_EQ(left->AnchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 0.6f);
}

} // namespace
} // namespace dressuptest
