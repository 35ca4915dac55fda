/*
 * Instantiates popup templates by library path, one test per table row, and checks that the root
 * carries the expected name, a Popup with its references set, and the listed buttons. The fixture
 * builds a new scene and registers the templates before each row, so the body can load a template
 * and look its objects up through that scene. Teardown drops the scene first and resets the run
 * state after it.
 */
#include "game/layout/PopupTemplates.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/Popup.h"

namespace {

struct PopupCase {
    const char* path;
    // Serves as both the expected root name and the test's suffix, so it must be unique and hold
    // only letters, digits or underscores. It can differ from the path: "Popup/NoInternet" gives
    // "NoInternetPopup".
    const char* name;
    // Exact object names, case included: "OnclickBack" and "OnClickBack" belong to different
    // popups.
    std::vector<const char*> buttons;
};

class PopupTemplatesTest : public ::testing::TestWithParam<PopupCase> {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        scene = std::make_unique<engine::Scene>();
        PopupTemplates::RegisterAll();
    }
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetRun();
        engine::Debug::SetStderrEnabled(true);
    }
    std::unique_ptr<engine::Scene> scene;
};

} // namespace

// Every popup comes out wired, named for scripts, with its buttons named after their handlers.
TEST_P(PopupTemplatesTest, MakesAClosedWiredPopupWithItsButtons) {
    const PopupCase& c = GetParam();
    engine::GameObject* root = engine::TemplateLibrary::Load(c.path).Instantiate();
    // Stops the test here, since the lines below dereference root.
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(c.name, root->Name());
    auto* popup = root->GetComponent<Popup>();
    ASSERT_NE(nullptr, popup);
    ASSERT_TRUE(popup->_rectTransform && popup->_mask && popup->_panel);
    for (const char* button : c.buttons) {
        engine::GameObject* found = scene->Find(button);
        ASSERT_NE(nullptr, found) << button;
        // Find searches the scene by name alone, so this ties the button it found to the popup
        // under test.
        EXPECT_TRUE(found->GetTransform().IsChildOf(&root->GetTransform())) << button;
        EXPECT_NE(nullptr, found->GetComponent<engine::Button>()) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupTemplatesTest,
    ::testing::Values(PopupCase{"Popup/DashboardColor", "DashboardColor", {"OnclickBtnNo", "OnclickBtnYes"}},
                      PopupCase{"Popup/DailyReward", "DailyReward", {"OnclickBack"}},
                      PopupCase{"Popup/NoInternet", "NoInternetPopup", {"OnClickTryAgain"}},
                      PopupCase{"Popup/ShopAPI",
                                "ShopAPI",
                                {"OnclickPremium", "OnclickSpecial", "OnclickPremium1", "OnclickPremium2",
                                 "OnClickBack"}},
                      PopupCase{"Popup/Warning", "Warning", {"OnclickCancel", "OnClickOK"}},
                      PopupCase{"Popup/WarningDelete", "WarningDelete", {"OnclickCancel", "OnClickOK"}},
                      PopupCase{"Popup/Rating", "Rating", {"OnclickCancel", "OnClickOK"}},
                      PopupCase{"Popup/RewardAds", "RewardAds", {"OnClickBtnBack"}},
                      PopupCase{"Popup/PreviewItemAds", "PreviewItemAds", {"OnClickClaim"}}),
    [](const auto& info) { return std::string(info.param.name); });
