#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/AttentionAnimator.h"

#include "game/core/ModelController.h"
#include "game/persistence/UserData.h"
#include "game/widgets/NoInternet.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

class ItemPreviewTest : public DressUpTest {
protected:
    // A thumbnail of the pool showing item, as the screen makes it.
    ItemPreview* Show(const ItemSO* item) {
        gameplay->AddPreviewContent(item, 0, false);
        return Thumb(0);
    }
    const ItemSO* WithPicture(const std::string& name, int width, int height) {
        const std::filesystem::path file = dir / (name + ".svg");
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\""
                            << height << "\"><rect width=\"" << width << "\" height=\"" << height
                            << "\" fill=\"#F29BB8\"/></svg>";
        ItemSO::Definition d;
        d.catalog = Catalog(S::HAT);
        d.mainTexture = {file.string()};
        return Add(name, d);
    }
};

TEST_F(ItemPreviewTest, PicturesAreFittedIntoTheSquare) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
    };
    for (const Case c :
         {Case{"Wide", 140, 70, 0.5f}, Case{"Small", 60, 40, 1}, Case{"Tall", 70, 350, 0.2f}}) {
        ItemPreview* thumb = Show(WithPicture(c.name, c.width, c.height));
        EXPECT_FLOAT_EQ(thumb->_imgPreview->GetTransform().LocalScale().x, c.scale) << c.width;
        EXPECT_TRUE(thumb->_imgPreview->GetGameObject().ActiveSelf());
    }
    ItemPreview* none = Show(NoneItem("NoHat", S::HAT));
    EXPECT_FALSE(none->_imgPreview->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shows(none->_icNone));
}

TEST_F(ItemPreviewTest, MarkersFollowTheLockAndItsRecord) {
    struct Case {
        LOCK_TYPE lock;
        bool unlocked;
        bool locked, lockMarker, adsMarker;
    };
    int id = 1;
    for (const Case c :
         {Case{LOCK_TYPE::NONE, false, false, false, false}, Case{LOCK_TYPE::SHOP, false, true, true, false},
          Case{LOCK_TYPE::BONUS, false, true, true, false}, Case{LOCK_TYPE::ADS, false, true, false, true},
          Case{LOCK_TYPE::ADS, true, false, false, false}}) {
        const ItemSO* item = Locked("Hat" + std::to_string(id), S::HAT, id, c.lock);
        ++id;
        if (c.unlocked) Vestiary::UserData::Instance()->SaveUnlockData(*item);
        ItemPreview* thumb = Show(item);
        const int lock = static_cast<int>(c.lock);
        EXPECT_EQ(thumb->IsLock(), c.locked) << lock;
        EXPECT_EQ(Shows(thumb->_icLock), c.lockMarker) << lock;
        EXPECT_EQ(Shows(thumb->_icAds), c.adsMarker) << lock;
        EXPECT_FALSE(Shows(thumb->_icNone)) << lock;
    }
}

TEST_F(ItemPreviewTest, ALockedItemIsNotWornUntilItsRecordNamesIt) {
    int id = 1;
    for (LOCK_TYPE lock : {LOCK_TYPE::SHOP, LOCK_TYPE::BONUS, LOCK_TYPE::ADS}) {
        const ItemSO* item = Locked("Hat" + std::to_string(id), S::HAT, id, lock);
        ++id;
        ItemPreview* thumb = Show(item);
        thumb->OnClickItem(); // no advertisement to be had
        EXPECT_EQ(At(*doll, S::HAT), nullptr) << static_cast<int>(lock);
        EXPECT_TRUE(thumb->IsLock());
        EXPECT_FALSE(thumb->IsSelected());
        EXPECT_FALSE(Vestiary::UserData::Instance()->CheckUnlockData(*item));

        // Unlocked elsewhere since the thumbnail was built: the click only selects and wears it.
        Vestiary::UserData::Instance()->SaveUnlockData(*item);
        thumb->OnClickItem();
        ASSERT_NE(At(*doll, S::HAT), nullptr);
        EXPECT_EQ(At(*doll, S::HAT)->ItemData(), item);
        EXPECT_TRUE(thumb->IsSelected());
        EXPECT_FALSE(Shows(thumb->_icLock) || Shows(thumb->_icAds));
        doll->DestroySlot(S::HAT);
    }
}

TEST_F(ItemPreviewTest, PickingADressOrJacketCountsForTheConnectionCheck) {
    NoInternet* watcher = NoInternet::Instance();
    const int before = watcher->CountClickDress;
    Show(Item("Dress", S::DRESS, 1))->OnClickItem();
    Show(Item("Jacket", S::JACKET, 1))->OnClickItem();
    Show(Item("Boot", S::SHOE, 1))->OnClickItem();
    EXPECT_EQ(watcher->CountClickDress, before + 2);
}

TEST_F(ItemPreviewTest, TheNoneMarkerSelectsWithoutTouchingTheDoll) {
    doll->UpdateItem(Item("Cap", S::HAT, 1));
    ItemPreview* none = Show(NoneItem("NoHat", S::HAT));
    none->OnclickItemNone();
    EXPECT_TRUE(none->IsSelected());
    EXPECT_EQ(gameplay->SelectedPreview(), none);
    EXPECT_NE(At(*doll, S::HAT), nullptr);
}

TEST_F(ItemPreviewTest, OnlyTheFirstDressTabOfTheInstallationDrawsAttention) {
    engine::GameObject* root = engine::GameObject::Create("Tabs");
    auto makeTab = [&](SLOT_ID slot) {
        auto* tab = engine::GameObject::Create("Tab", &root->GetTransform())->AddComponent<TabItem>();
        auto* animator = tab->GetGameObject().AddComponent<engine::AttentionAnimator>();
        animator->SetEnabled(false);
        tab->_animator = animator->AsRef<engine::AttentionAnimator>();
        tab->InitTab(Catalog(slot));
        return animator;
    };
    EXPECT_FALSE(makeTab(S::HAT)->Enabled());
    EXPECT_TRUE(makeTab(S::DRESS)->Enabled());
    EXPECT_EQ(platform::Prefs::GetInt("_clickDress"), 1);
    EXPECT_FALSE(makeTab(S::DRESS)->Enabled());
}

} // namespace
} // namespace dressuptest
