/*
 * Checks a single thumbnail: the picture it shows, the markers for its state, and what a press or
 * a click does. Items are shown through the screen's own pool, mostly at position 0, so a later
 * item reuses the object of an earlier one and leftover state would be noticed. Locked items bring
 * in the unlock records, the toasts and a scripted advertisement whose answer the test gives when
 * it likes. Pictures are real SVG files written to the test's directory, which lets sizes, sharing
 * and release be checked on loaded sprites.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/AttentionAnimator.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Text.h"
#include "game/coordinator/UIManager.h"
#include "game/core/ItemPictures.h"
#include "game/core/ModelController.h"
#include "game/persistence/UserData.h"
#include "game/widgets/NoInternet.h"
#include "game/widgets/Toast.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

// A thumbnail whose rewarded advertisement answers when the test says, once asked.
class ScriptedPreview : public ItemPreview {
public:
    // Counts requests over the life of the thumbnail; showing another item in it does not reset
    // the count.
    int asked = 0;
    // Answers the request still waiting; false when there is none.
    bool Answer(bool rewarded) {
        if (!pending) return false;
        // The stored callback is taken out before it runs, so a new request made from inside it
        // would be kept, and a second Answer without a new request returns false.
        std::exchange(pending, nullptr)(rewarded);
        return true;
    }

protected:
    void ShowRewardedAd(std::function<void(bool)> onDone) override {
        ++asked;
        // The callback is stored and not run, which leaves a gap between click and answer in which
        // a test can look at the doll or change the thumbnail's item. A further request would
        // replace the one waiting.
        pending = std::move(onDone);
    }

private:
    std::function<void(bool)> pending;
};

class ItemPreviewTest : public DressUpTest {
protected:
    ItemPreviewTest() {
        // Replaced before any thumbnail is made, so the whole pool consists of ScriptedPreview
        // objects, as Scripted expects.
        gameplay->_templateItemPreviewVertical = ThumbnailTemplate<ScriptedPreview>();
        // Toasts land in the scene, where the tests read them.
        engine::GameObject* root = engine::GameObject::Create("UIManager");
        root->AddComponent<engine::RectTransform>();
        // The object stays inactive until the toast template is assigned, so the manager is not
        // brought to life half wired.
        root->SetActive(false);
        auto* ui = root->AddComponent<UIManager>();
        ui->_toast = engine::Template("Toast", [](engine::GameObject& toast) {
            toast.AddComponent<engine::RectTransform>();
            auto* component = toast.AddComponent<Toast>();
            component->_text = engine::GameObject::Create("Text", &toast.GetTransform())
                                   ->AddComponent<engine::Text>()
                                   ->AsRef<engine::Text>();
        });
        root->SetActive(true);
        // The instance is looked up when a message arrives, not captured here.
        gameplay->SetToast([](const std::string& message) { UIManager::Instance()->ShowToast(message); });
    }
    // Reads the toasts found in the scene at the time of the call, so one that has already gone is
    // not listed.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (Toast* toast : scene.FindObjectsOfType<Toast>())
            texts.push_back(toast->_text->GetText());
        return texts;
    }
    // Gives null if the thumbnail came from another template.
    ScriptedPreview* Scripted(std::size_t index) const {
        return dynamic_cast<ScriptedPreview*>(Thumb(index));
    }
    // A thumbnail of the pool showing item, as the screen makes it.
    ItemPreview* Show(const ItemSO* item) {
        // Position 0 each time: repeated calls refill the same thumbnail, and pointers returned
        // earlier then show the new item.
        gameplay->AddPreviewContent(item, 0, false);
        return Thumb(0);
    }
    std::string Svg(const std::string& name, int width, int height) {
        const std::filesystem::path file = dir / (name + ".svg");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\""
                            << height << "\"><rect width=\"" << width << "\" height=\"" << height
                            << "\" fill=\"#F29BB8\"/></svg>";
        return file.string();
    }
    const ItemSO* WithPicture(const std::string& name, int width, int height,
                              LOCK_TYPE lock = LOCK_TYPE::NONE, bool ownThumbnail = false) {
        ItemSO::Definition d;
        d.catalog = Catalog(S::HAT);
        d.mainTexture = {Svg(name, width, height)};
        if (ownThumbnail) d.previewTexture = Svg(name + "Thumb", 40, 40);
        d.lockType = lock;
        // The id is the length of the name: Wide and Tall both get 4, Small gets 5. Where ids have
        // to differ within a test, the names need different lengths.
        d.itemID = static_cast<int>(name.size());
        return Add(name, d);
    }
};

// The expected scales bring the longer side down to 70: 140 gives 0.5 and 350 gives 0.2. The 60 by
// 40 picture already fits and stays at 1, so small pictures are not enlarged.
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
    // The same thumbnail has just shown pictures, so its picture object has to be switched off
    // again for the none item.
    ItemPreview* none = Show(NoneItem("NoHat", S::HAT));
    EXPECT_FALSE(none->_imgPreview->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shows(none->_icNone));
}

// Showing the same item again may skip the picture work, but not the state. Selection, lock and
// markers are worked out afresh, as the unlock record may have changed in between.
TEST_F(ItemPreviewTest, TheSameItemAgainKeepsItsPictureAndWorksOutItsStateAnew) {
    const ItemSO* wide = WithPicture("Wide", 140, 70, LOCK_TYPE::ADS);
    ItemPreview* thumb = Show(wide);
    const engine::SpritePtr picture = thumb->_imgPreview->GetSprite();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Shows(thumb->_icAds));
    // Selected by hand, so that the unselected state expected later proves a reset.
    thumb->SelectPreview(true);

    Vestiary::UserData::Instance()->SaveUnlockData(*wide);
    Show(wide); // its tab opened again
    // The same sprite pointer, so the picture was kept and not loaded a second time.
    EXPECT_EQ(thumb->_imgPreview->GetSprite(), picture);
    EXPECT_FLOAT_EQ(thumb->_imgPreview->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FALSE(thumb->IsSelected());
    EXPECT_FALSE(thumb->IsLock()) << "the record made since counts";
    EXPECT_FALSE(Shows(thumb->_icAds));

    // Another item, then a none item, then the first again: each shows its own.
    Show(WithPicture("Small", 60, 40));
    EXPECT_NE(thumb->_imgPreview->GetSprite(), picture);
    EXPECT_FLOAT_EQ(thumb->_imgPreview->GetTransform().LocalScale().x, 1);
    Show(NoneItem("NoHat", S::HAT));
    EXPECT_FALSE(thumb->_imgPreview->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shows(thumb->_icNone));
    // NoneItem makes a new item on each call, so this is a second none item following the first,
    // with the marker expected to stay on.
    Show(NoneItem("NoHat", S::HAT));
    EXPECT_TRUE(Shows(thumb->_icNone)) << "a none item again shows the none marker again";
    Show(wide);
    // Coming back from a none item, the picture object has to be switched on again along with its
    // old scale.
    EXPECT_TRUE(thumb->_imgPreview->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shows(thumb->_icNone));
    EXPECT_FLOAT_EQ(thumb->_imgPreview->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(ItemPreviewTest, ThumbnailsShareAPictureWithoutKeepingIt) {
    const ItemSO* wide = WithPicture("Wide", 140, 70);
    const ItemSO* small = WithPicture("Small", 60, 40);
    ItemPreview::PrepareThumbnail(*wide);
    gameplay->AddPreviewContent(wide, 0, false);
    gameplay->AddPreviewContent(wide, 1, false);
    // A weak pointer lets the test watch the sprite without keeping it alive itself; lock() below
    // holds it for that one statement.
    std::weak_ptr<engine::Sprite> picture = Thumb(0)->_imgPreview->GetSprite();
    EXPECT_EQ(Thumb(1)->_imgPreview->GetSprite(), picture.lock());

    // Once no thumbnail shows it and the picture store lets it go, it is gone.
    gameplay->AddPreviewContent(small, 0, false);
    // Both thumbnails have to move on to another item before the cache is cleared, since either
    // could still own the sprite.
    gameplay->AddPreviewContent(small, 1, false);
    engine::PictureCache::Clear();
    EXPECT_TRUE(picture.expired());
    // With the old sprite gone this has to load the file again and fit it as before, 140 wide to
    // 0.5.
    gameplay->AddPreviewContent(wide, 0, false);
    ASSERT_TRUE(Thumb(0)->_imgPreview->GetSprite());
    EXPECT_FLOAT_EQ(Thumb(0)->_imgPreview->GetTransform().LocalScale().x, 0.5f);
}

// A press may yet become a drag of the list: it only has the piece's picture made, and only for a
// thumbnail whose click would wear it.
TEST_F(ItemPreviewTest, APressGetsThePieceReadyAndChangesNothing) {
    // Both items have a thumbnail picture of their own, so showing them does not load the main
    // picture. That leaves the press as the one step that could have made it.
    const ItemSO* hat = WithPicture("Hat", 60, 40, LOCK_TYPE::NONE, true);
    const ItemSO* locked = WithPicture("LockedHat", 60, 40, LOCK_TYPE::ADS, true);
    gameplay->AddPreviewContent(hat, 0, false);
    gameplay->AddPreviewContent(locked, 1, false);
    const auto before = Worn(*doll);
    int loads = 0;
    // Tells whether the main picture still has to be loaded. The loader runs when no picture is
    // held, so a raised count means that nothing had made it before; the loader itself returns an
    // empty sprite.
    auto asked = [&](const ItemSO* item) {
        const int earlier = loads;
        Vestiary::HeldOrLoadedPicture(item->MainTexture().front(), [&] {
            ++loads;
            return engine::SpritePtr();
        });
        return loads > earlier;
    };
    Thumb(0)->PrepareToWear();
    Thumb(1)->PrepareToWear();
    EXPECT_FALSE(asked(hat)) << "made by the press";
    EXPECT_TRUE(asked(locked)) << "its click asks for an advertisement instead";
    EXPECT_EQ(Worn(*doll), before);
    EXPECT_EQ(gameplay->SelectedPreview(), nullptr);
    EXPECT_FALSE(Shows(Thumb(0)->_icSelected));
}

// Shop and bonus locks share the lock marker, while an advertisement lock has its own. An unlock
// record removes both the lock and the marker, as the last two cases show for the same lock type.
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
        // Saved before the item is shown, because the thumbnail reads the record while it is being
        // filled.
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
    struct Case {
        LOCK_TYPE lock;
        std::vector<std::string> toasts; // once the click has had its answer
    };
    const std::vector<Case> cases = {
        {LOCK_TYPE::SHOP, {}},
        {LOCK_TYPE::BONUS, {"This is a bonus item: look for it among the gifts!"}},
        {LOCK_TYPE::ADS, {"No Ads Available"}},
    };
    int id = 1;
    // All cases use the thumbnail at position 0, whose asked count carries over. The advertisement
    // case therefore comes last: a case after it would start at 1 while expecting 0.
    for (const Case& c : cases) {
        const LOCK_TYPE lock = c.lock;
        const ItemSO* item = Locked("Hat" + std::to_string(id), S::HAT, id, lock);
        ++id;
        ItemPreview* thumb = Show(item);
        ScriptedPreview* ads = Scripted(0);
        thumb->OnClickItem();
        const bool advertised = lock == LOCK_TYPE::ADS;
        EXPECT_EQ(ads->asked, advertised ? 1 : 0) << static_cast<int>(lock);
        if (advertised) {
            EXPECT_EQ(At(*doll, S::HAT), nullptr) << "nothing is worn while the video plays";
            // An advertisement that ends without a reward has to leave the item locked, with its
            // marker on and the toast shown.
            ASSERT_TRUE(ads->Answer(false));
            EXPECT_TRUE(Shows(thumb->_icAds));
        }
        EXPECT_EQ(Toasts(), c.toasts) << static_cast<int>(lock);
        EXPECT_EQ(At(*doll, S::HAT), nullptr) << static_cast<int>(lock);
        EXPECT_TRUE(thumb->IsLock());
        EXPECT_FALSE(thumb->IsSelected());
        // Neither a refused click nor an unrewarded video may write an unlock record.
        EXPECT_FALSE(Vestiary::UserData::Instance()->CheckUnlockData(*item));

        // Unlocked elsewhere since the thumbnail was built: the click only selects and wears it.
        Vestiary::UserData::Instance()->SaveUnlockData(*item);
        thumb->OnClickItem();
        EXPECT_EQ(ads->asked, advertised ? 1 : 0);
        ASSERT_NE(At(*doll, S::HAT), nullptr);
        EXPECT_EQ(At(*doll, S::HAT)->ItemData(), item);
        EXPECT_TRUE(thumb->IsSelected());
        EXPECT_FALSE(Shows(thumb->_icLock) || Shows(thumb->_icAds));
        // The next case expects an empty hat slot after its refused click, so this hat has to come
        // off.
        doll->DestroySlot(S::HAT);
        Frames(150); // the toast has gone, and the next may show
    }
}

// The first part is the plain path: click, reward, then the item is worn, selected and recorded
// without a toast. The second part changes the thumbnail's item between the click and the reward.
TEST_F(ItemPreviewTest, AnEarnedRewardWearsTheItemAndRecordsItsUnlock) {
    const ItemSO* crown = Locked("Crown", S::HAT, 1, LOCK_TYPE::ADS);
    ItemPreview* thumb = Show(crown);
    thumb->OnClickItem();
    ASSERT_TRUE(Scripted(0)->Answer(true));
    ASSERT_NE(At(*doll, S::HAT), nullptr);
    EXPECT_EQ(At(*doll, S::HAT)->ItemData(), crown);
    EXPECT_TRUE(thumb->IsSelected());
    EXPECT_FALSE(thumb->IsLock());
    EXPECT_FALSE(Shows(thumb->_icAds));
    EXPECT_TRUE(Vestiary::UserData::Instance()->CheckUnlockData(*crown));
    EXPECT_TRUE(Toasts().empty());

    // The pooled thumbnail shows another item by the time the reward comes: the unlock still goes to the
    // item that was asked for, and the item now shown is neither worn nor unlocked.
    const ItemSO* tiara = Locked("Tiara", S::HAT, 2, LOCK_TYPE::ADS);
    const ItemSO* veil = Locked("Veil", S::HAT, 3, LOCK_TYPE::ADS);
    // The request is made for the tiara and the same thumbnail then shows the veil, so the
    // callback has to remember its item and not read the current one.
    Show(tiara)->OnClickItem();
    Show(veil);
    ASSERT_TRUE(Scripted(0)->Answer(true));
    EXPECT_TRUE(Vestiary::UserData::Instance()->CheckUnlockData(*tiara));
    EXPECT_FALSE(Vestiary::UserData::Instance()->CheckUnlockData(*veil));
    // The crown from the first part is still on, so the late reward did not touch the doll.
    EXPECT_EQ(At(*doll, S::HAT)->ItemData(), crown);
    EXPECT_TRUE(thumb->IsLock());
    EXPECT_FALSE(thumb->IsSelected());
}

TEST_F(ItemPreviewTest, PickingADressOrJacketCountsForTheConnectionCheck) {
    NoInternet* watcher = NoInternet::Instance();
    // Compared as a difference, so the test does not depend on where the shared counter starts.
    // The dress and the jacket add one each and the boot adds none, giving before + 2.
    const int before = watcher->CountClickDress;
    Show(Item("Dress", S::DRESS, 1))->OnClickItem();
    Show(Item("Jacket", S::JACKET, 1))->OnClickItem();
    Show(Item("Boot", S::SHOE, 1))->OnClickItem();
    EXPECT_EQ(watcher->CountClickDress, before + 2);
}

TEST_F(ItemPreviewTest, TheNoneMarkerSelectsWithoutTouchingTheDoll) {
    // A hat is worn first, so a none click that cleared the slot would be noticed.
    doll->UpdateItem(Item("Cap", S::HAT, 1));
    ItemPreview* none = Show(NoneItem("NoHat", S::HAT));
    // This is the marker's own handler, separate from OnClickItem; it moves the selection and
    // leaves the slot alone.
    none->OnclickItemNone();
    EXPECT_TRUE(none->IsSelected());
    EXPECT_EQ(gameplay->SelectedPreview(), none);
    EXPECT_NE(At(*doll, S::HAT), nullptr);
}

// Selecting a none thumbnail hides its marker, so losing the selection has to bring it back. Both
// ways of selecting it, a click on the thumbnail and the marker's own control, are followed by a
// click on the cap.
TEST_F(ItemPreviewTest, TheNoneMarkerIsBackWheneverAnotherThumbnailIsChosen) {
    gameplay->AddPreviewContent(NoneItem("NoHat", S::HAT), 0, false);
    gameplay->AddPreviewContent(Item("Cap", S::HAT, 1), 1, false);
    ItemPreview* none = Thumb(0);
    ItemPreview* cap = Thumb(1);
    none->OnClickItem(); // as a tab opens with nothing worn
    EXPECT_FALSE(Shows(none->_icNone));
    cap->OnClickItem();
    EXPECT_TRUE(Shows(none->_icNone)) << "not an empty box";
    none->OnclickItemNone(); // the marker's own control
    EXPECT_FALSE(Shows(none->_icNone));
    EXPECT_FALSE(Shows(cap->_icNone)) << "a thumbnail with a picture has no none marker";
    cap->OnClickItem();
    EXPECT_TRUE(Shows(none->_icNone));
}

TEST_F(ItemPreviewTest, OnlyTheFirstDressTabOfTheInstallationDrawsAttention) {
    engine::GameObject* root = engine::GameObject::Create("Tabs");
    auto makeTab = [&](SLOT_ID slot) {
        auto* tab = engine::GameObject::Create("Tab", &root->GetTransform())->AddComponent<TabItem>();
        auto* animator = tab->GetGameObject().AddComponent<engine::AttentionAnimator>();
        // Starts disabled, so an enabled animator afterwards is InitTab's doing; it is wired
        // before InitTab because that call decides.
        animator->SetEnabled(false);
        tab->_animator = animator->AsRef<engine::AttentionAnimator>();
        tab->InitTab(Catalog(slot));
        return animator;
    };
    // The hat tab comes first to show that another slot neither draws attention nor uses up the
    // one time reserved for a dress tab.
    EXPECT_FALSE(makeTab(S::HAT)->Enabled());
    EXPECT_TRUE(makeTab(S::DRESS)->Enabled());
    // The preference is set by the first dress tab. The next one finds it and leaves its animator
    // off, although it is a new object.
    EXPECT_EQ(platform::Prefs::GetInt("_clickDress"), 1);
    EXPECT_FALSE(makeTab(S::DRESS)->Enabled());
}

} // namespace
} // namespace dressuptest
