// The shop, the reward popup and the item preview as their shipped templates build them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/layout/RewardPopupsLayout.h"
#include "game/localization/LanguageEvent.h"
#include "game/rewards/PreviewItemAds.h"
#include "game/rewards/RewardAds.h"
#include "game/rewards/RewardAdsSO.h"
#include "game/rewards/ShopAPI.h"
#include "tests/support/GameDataTest.h"

namespace {

class RewardPopupsTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    template <class T> T* Make(const engine::Template& from) {
        T* popup = from.Instantiate<T>(&canvas->GetTransform());
        EXPECT_NE(nullptr, popup);
        return popup;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }
    static int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        int shown = 0;
        for (const auto& object : objects)
            shown += object->ActiveSelf();
        return shown;
    }
    // A plain picture of the given size, for the preview.
    engine::SpritePtr Picture(int width, int height) const {
        // Streamed rather than summed: GCC 12 at -O3 takes a chain of string sums for an overlapping copy.
        std::ostringstream name;
        name << 'p' << width << 'x' << height << ".svg";
        const std::filesystem::path file = dir / name.str();
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\""
                            << height << "\"><rect width=\"" << width << "\" height=\"" << height
                            << "\" fill=\"#F29BB8\"/></svg>";
        return engine::Pictures::Load(file.string());
    }

    engine::GameObject* canvas = nullptr;
};

} // namespace

// Back and forth, exactly one tab's offers show and only that tab's button is highlighted; opening the
// shop again starts on the premium tab.
TEST_F(RewardPopupsTest, ShopTabsSwitchTheirOffersAndHighlight) {
    auto* shop = Make<ShopAPI>(RewardPopupsLayout::ShopTemplate());
    ASSERT_EQ(2u, shop->_premium.size());
    ASSERT_LE(shop->_premium.size(), shop->_special.size());
    ASSERT_NE(shop->_onClick, shop->_noClick);
    auto expectTab = [&](bool premium) {
        EXPECT_EQ(premium ? 2 : 0, Shown(shop->_premium));
        EXPECT_EQ(premium ? 0 : 2, Shown(shop->_special));
        EXPECT_EQ(premium ? shop->_onClick : shop->_noClick, shop->_btnPremium->GetSprite());
        EXPECT_EQ(premium ? shop->_noClick : shop->_onClick, shop->_btnSpecial->GetSprite());
    };
    expectTab(true);
    for (int round = 0; round < 2; ++round) {
        shop->OnclickSpecial();
        expectTab(false);
        shop->OnclickPremium();
        expectTab(true);
    }
    shop->OnclickSpecial();
    shop->SetData();
    expectTab(true);
}

// The first entry's doll and one tile per item, each showing the drawn part of the item's first picture;
// the entries after the first are not shown.
TEST_F(RewardPopupsTest, TheRewardPopupShowsTheFirstEntrysDollAndItems) {
    const Vestiary::ItemDatabase& wardrobe = Vestiary::ItemDatabase::Shared();
    const Vestiary::ItemSO* hat = wardrobe.FindItem("Head_extra_08_bunny_ears");
    const Vestiary::ItemSO* wings = wardrobe.FindItem("Wings_03_butterfly");
    ASSERT_TRUE(hat && wings);
    RewardAdsSO rewards;
    rewards.RewardAds = {{.Model = "Pictures/Reward/OnlineCard3.png", .item = {hat, wings}},
                         {.Model = "Pictures/Doll/body.svg", .item = {hat, wings, hat}}};
    auto* popup = Make<RewardAds>(RewardPopupsLayout::RewardAdsTemplate(&rewards));
    popup->SetData();

    EXPECT_EQ(engine::Pictures::Load("Pictures/Reward/OnlineCard3.png"), popup->_model->GetSprite());
    engine::Transform& content = popup->_scrollRect->Content()->GetTransform();
    ASSERT_EQ(2, content.ChildCount());
    for (int i = 0; i < 2; ++i) {
        const Vestiary::ItemSO* item = i == 0 ? hat : wings;
        engine::GameObject& tile = content.GetChild(i)->GetGameObject();
        EXPECT_TRUE(tile.ActiveSelf());
        EXPECT_EQ(engine::Vector3::One(), tile.GetTransform().LocalScale());
        const engine::SpritePtr shown =
            tile.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Image>()->GetSprite();
        ASSERT_NE(nullptr, shown);
        const engine::SpritePtr whole = Vestiary::LoadItemPicture(item->MainTexture().front());
        EXPECT_EQ(whole->VisibleRect().width, shown->PixelRect().width) << item->Name();
        EXPECT_LT(shown->PixelRect().width, whole->PixelRect().width) << "cut to what the picture draws";
    }
}

// The shipped list names wardrobe items with pictures, so its popup is never empty.
TEST_F(RewardPopupsTest, TheShippedRewardListResolves) {
    const RewardAdsSO& shipped = RewardAdsSO::Shared();
    ASSERT_FALSE(shipped.RewardAds.empty());
    EXPECT_FALSE(shipped.RewardAds.front().item.empty());
    EXPECT_EQ(0, CountProblemLines(RewardAdsSO::ASSET_PATH));
}

// The preview shows the picture at its own size, a large one scaled into the popup; the claim closes the
// popup and then starts what was waiting for it, once however often it is tapped.
TEST_F(RewardPopupsTest, ThePreviewShowsTheItemAndItsClaimStartsTheVideoOnce) {
    auto* popup = Make<PreviewItemAds>(RewardPopupsLayout::PreviewItemAdsTemplate());
    const struct {
        int width, height;
        float scale;
    } cases[] = {{140, 70, 1}, {460, 230, 0.5f}};
    for (const auto& c : cases) {
        popup->SetData(Picture(c.width, c.height));
        engine::Image& image = *popup->_spritePreview;
        EXPECT_NEAR(float(c.width),
                    image.GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().x, 1);
        EXPECT_NEAR(c.scale, image.GetTransform().LocalScale().x, 1e-4f) << c.width;
    }

    int videos = 0;
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    popup->SetOnClaim([&] {
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "the video waits for the popup to close";
        ++videos;
    });
    Frames(30);
    popup->OnClickClaim();
    popup->OnClickClaim();
    EXPECT_EQ(0, videos);
    Frames(30);
    EXPECT_EQ(1, videos);
    popup->GetGameObject().SetActive(true);
    popup->OnShow();
    Frames(30);
    popup->OnClickClaim();
    Frames(30);
    EXPECT_EQ(1, videos) << "a claim runs the action handed over for it only";
}
