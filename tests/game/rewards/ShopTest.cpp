/*
 * Instantiates the shop popup from the template library under a new canvas and checks that its two
 * tabs exclude each other. SetUp builds the scene and hands the popup to the test through a shared
 * pointer. The test then calls the tab handlers directly and compares offer counts and button
 * sprites after each call.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/layout/PopupTemplates.h"
#include "game/localization/LanguageEvent.h"
#include "game/rewards/ShopAPI.h"
#include "tests/support/GameDataTest.h"

namespace {

// The shipped shop template in a scene.
class ShopTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        PopupTemplates::RegisterAll();
        shop = engine::TemplateLibrary::Load("Popup/ShopAPI").Instantiate<ShopAPI>(&canvas->GetTransform());
        // A fatal failure in SetUp keeps the test body from running, so the body can use the
        // pointer without checking it.
        ASSERT_NE(nullptr, shop);
    }
    void TearDown() override {
        GameDataTest::TearDown();
        engine::TemplateLibrary::Clear();
    }

    // Adds each offer's own active flag as 0 or 1, so two offers with one hidden give 1 and an
    // empty list gives 0.
    static int Shown(const std::vector<engine::Ref<engine::GameObject>>& offers) {
        int shown = 0;
        for (const auto& offer : offers)
            shown += offer->ActiveSelf();
        return shown;
    }

    ShopAPI* shop = nullptr;
};

// Back and forth, only one tab's offers show, and only that tab's button is highlighted.
TEST_F(ShopTest, SwitchingTabsShowsOneTabsOffersAndHighlightsItsButton) {
    ASSERT_EQ(2u, shop->_premium.size());
    ASSERT_EQ(2u, shop->_special.size());
    // The second round enters the special tab from the state SetData left, not from a newly built
    // popup.
    for (int round = 0; round < 2; ++round) {
        shop->OnclickSpecial();
        EXPECT_EQ(0, Shown(shop->_premium));
        EXPECT_EQ(2, Shown(shop->_special));
        EXPECT_EQ(shop->_noClick, shop->_btnPremium->GetSprite());
        EXPECT_EQ(shop->_onClick, shop->_btnSpecial->GetSprite());
        shop->SetData();
        EXPECT_EQ(2, Shown(shop->_premium));
        EXPECT_EQ(0, Shown(shop->_special));
        EXPECT_EQ(shop->_onClick, shop->_btnPremium->GetSprite());
        EXPECT_EQ(shop->_noClick, shop->_btnSpecial->GetSprite());
    }
    // With equal sprites, the highlight checks above would pass whichever tab was selected.
    EXPECT_NE(shop->_onClick, shop->_noClick);
}

} // namespace
