#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/coordinator/UIManager.h"
#include "game/coordinator/Warning.h"
#include "game/dressup/Gameplay.h"
#include "game/persistence/GameConst.h"
#include "game/rewards/Rating.h"
#include "game/sdk/MediationManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

class Sparkle : public engine::Component {};

// The coordinator with both screens, the doll's object, its warning and rating popups, a preferences store
// of its own, and home hooks that note what the home screen is asked to do and what is shown then.
class ReturnHomeTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-home-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::Prefs::Open(dir / "prefs.db");

        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        auto* view = camera->AddComponent<engine::Camera>();
        view->SetMain(true);
        engine::GameObject* root = &Element("UIManager")->GetGameObject();
        root->SetActive(false);
        ui = root->AddComponent<UIManager>();
        ui->cam = view->AsRef<engine::Camera>();
        ui->_canvasInHome = Element("_canvasInHome")->GetGameObject().AsRef();
        ui->_canvasInGameplay = Element("_canvasInGameplay")->GetGameObject().AsRef();
        ui->_parent = engine::GameObject::Create("_parent")->AsRef();
        ui->_model = engine::GameObject::Create("Doll")->AsRef();
        ui->EffectInGameplay =
            engine::Template("Sparkle", [](engine::GameObject& o) { o.AddComponent<Sparkle>(); });
        root->SetActive(true);
        // After the manager woke: it makes its popups from templates this test has none of.
        ui->_warning = MakePopup<Warning>("Warning", &root->GetTransform())->AsRef<Warning>();
        ui->_rating = MakePopup<Rating>("Rating", &root->GetTransform())->AsRef<Rating>();
        ui->ChangeToScene(false);
        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<Vestiary::Gameplay>();
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        platform::Prefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void HookHome() {
        ui->SetHomeHooks({.resetDataInFile = [this] { steps.push_back(Step("reset")); },
                          .updateDollWhenEdit = [this] { steps.push_back(Step("update")); }});
    }
    std::string Step(const char* name) const {
        return std::string(name) + (ui->_canvasInHome->ActiveSelf() ? "+home" : "");
    }
    static bool Shown(const Popup* popup) { return popup->GetGameObject().ActiveSelf(); }

    std::filesystem::path dir;
    UIManager* ui = nullptr;
    Vestiary::Gameplay* gameplay = nullptr;
    std::vector<std::string> steps;
};

TEST_F(ReturnHomeTest, TheWayHomeStoresTheCountdownRefreshesTheHomeAndPutsTheDollAway) {
    ui->ChangeToGamePlay();
    EXPECT_EQ(1u, scene->FindObjectsOfType<Sparkle>().size());
    gameplay->TimeCoolDown = 37.9f;
    ui->cam->GetTransform().SetPosition({0, 0, -10});
    ui->ChangeSceneToHome(); // nothing wired on the home side yet: its steps are skipped
    EXPECT_TRUE(ui->_canvasInHome->ActiveSelf());

    HookHome();
    ui->ChangeToGamePlay();
    ui->_model->SetActive(true);
    ui->ChangeSceneToHome();
    Frames(1);
    EXPECT_TRUE(scene->FindObjectsOfType<Sparkle>().empty());
    EXPECT_EQ(37, platform::Prefs::GetInt(GameConst::TIME_ONLINE_REWARD));
    EXPECT_EQ((std::vector<std::string>{"reset", "update+home"}), steps);
    EXPECT_EQ((engine::Vector3{0.6f, 0, -10}), ui->cam->GetTransform().Position());
    EXPECT_TRUE(ui->_parent->ActiveSelf());
    EXPECT_FALSE(ui->_canvasInGameplay->ActiveSelf());
    EXPECT_FALSE(ui->_model->ActiveSelf());
}

// The rating opens on the way home when the play count plus one is the remote location and the remote
// flag is on.
TEST_F(ReturnHomeTest, TheRatingIsOfferedAtItsPlaceOnly) {
    const struct {
        int timesPlay; // -100: no such key
        int location;
        int popup;
        bool shown;
    } cases[] = {{2, 3, 1, true}, {2, 4, 1, false}, {2, 3, 0, false}, {-100, -99, 1, false}};
    for (const auto& c : cases) {
        if (c.timesPlay == -100)
            platform::Prefs::DeleteKey(GameConst::TIMES_PLAY);
        else
            platform::Prefs::SetInt(GameConst::TIMES_PLAY, c.timesPlay);
        platform::Prefs::SetInt("rating_location", c.location);
        platform::Prefs::SetInt("rating_popup", c.popup);
        ui->ChangeSceneToHome();
        EXPECT_EQ(c.shown, Shown(ui->_rating.Get())) << c.timesPlay << " " << c.location << " " << c.popup;
        ui->_rating->GetGameObject().SetActive(false);
    }
}

// The warning's OK leaves without saving: the curtain's action (run at once without a curtain) tears the
// doll down and shows the home. Cancel only closes.
TEST_F(ReturnHomeTest, TheWarningLeavesForTheHomeOnlyOnOK) {
    ui->ShowPopupWarningBackToHome();
    Run(0.5);
    ui->_warning->OnclickCancel();
    Run(0.5);
    EXPECT_FALSE(Shown(ui->_warning.Get()));
    EXPECT_FALSE(ui->_canvasInHome->ActiveSelf());

    // An OK while the dialog still pops in could not close it over the home: it is ignored.
    ui->ShowPopupWarningBackToHome();
    ui->_warning->OnClickOK();
    Run(0.5);
    EXPECT_TRUE(Shown(ui->_warning.Get()));
    EXPECT_FALSE(ui->_canvasInHome->ActiveSelf());
    ui->_warning->OnClickOK();
    Run(0.5);
    EXPECT_FALSE(Shown(ui->_warning.Get()));
    EXPECT_TRUE(ui->_canvasInHome->ActiveSelf());
    EXPECT_FALSE(ui->_model->ActiveSelf());
}

// OK sends the player to the store once, however often it is tapped while the popup closes, and the way
// back brings no resume advertisement. Cancel sends nobody anywhere.
TEST_F(ReturnHomeTest, RatingOKOpensTheStoreOnce) {
    int opens = 0;
    engine::Debug::SetSink([&opens](engine::LogLevel, std::string_view line) {
        opens += line == std::string("Open URL: ") + Rating::STORE_URL;
    });
    KelvaneSDK::MediationManager::IsSkipResumeAds = false;
    ui->ShowRating();
    Run(0.5);
    ui->_rating->OnclickCancel();
    Run(0.5);
    EXPECT_EQ(0, opens);
    EXPECT_FALSE(KelvaneSDK::MediationManager::IsSkipResumeAds);

    ui->ShowRating();
    Run(0.5);
    ui->_rating->OnClickOK();
    ui->_rating->OnClickOK();
    Run(0.5);
    EXPECT_EQ(1, opens);
    EXPECT_EQ(Rating::STORE_URL, platform::Device::LastOpenedUrl());
    EXPECT_TRUE(KelvaneSDK::MediationManager::IsSkipResumeAds);
    EXPECT_FALSE(Shown(ui->_rating.Get()));
    KelvaneSDK::MediationManager::IsSkipResumeAds = false;
}

} // namespace
