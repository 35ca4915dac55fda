/*
 * Drives a UIManager through taps, toasts, the ad cover, screen sizes and the home/gameplay
 * switch, and checks what appears in the scene. The fixture builds a wired manager anew for each
 * test, and the tests then call it directly or push pointer events and let frames run. Results are
 * read back from live scene objects and from the manager's own fields. Time scale, preferences and
 * the render device are reached through static calls, so tests that touch them put them back or
 * confine them to a scope.
 */
#include "game/coordinator/UIManager.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/widgets/Toast.h"
#include "platform/storage/Prefs.h"
#include "tests/engine/render/TestPictures.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

class Blink : public engine::Component {};

// A manager on the overlay canvas with a camera, a toast template and a tap effect that counts itself.
class UIManagerTest : public WidgetFixture {
protected:
    // The manager's object stays inactive while its camera, templates and cover are assigned, and
    // is switched on last. Anything the manager does on activation therefore finds these
    // references in place. Pieces added to this set-up belong before the final SetActive(true).
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::UISystem::Install(scene->Loop());
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        auto* view = camera->AddComponent<engine::Camera>();
        view->SetMain(true);

        engine::GameObject* root = &Element("UIManager")->GetGameObject();
        root->SetActive(false);
        ui = root->AddComponent<UIManager>();
        ui->cam = view->AsRef<engine::Camera>();
        ui->_toast = engine::Template("Toast", [](engine::GameObject& toast) {
            toast.AddComponent<engine::RectTransform>();
            auto* component = toast.AddComponent<Toast>();
            component->_canvasGroup = toast.AddComponent<engine::CanvasGroup>()->AsRef<engine::CanvasGroup>();
            component->_text = engine::GameObject::Create("Text", &toast.GetTransform())
                                   ->AddComponent<engine::Text>()
                                   ->AsRef<engine::Text>();
        });
        ui->_EffBlink =
            engine::Template("EffBlink", [](engine::GameObject& blink) { blink.AddComponent<Blink>(); });
        engine::RectTransform* cover = Element("_transitionAds");
        cover->Stretch();
        ui->_transitionAds = cover->GetGameObject().AddComponent<engine::Image>()->AsRef<engine::Image>();
        // Alpha starts at 0, so an alpha of 1 seen later can only come from the fade.
        ui->_transitionAds->SetColor({0.2f, 0.1f, 0.3f, 0});
        cover->GetGameObject().SetActive(false);
        root->SetActive(true);
    }
    // Uninstalling needs the scene's loop, so it has to come before the base fixture's own
    // teardown.
    void TearDown() override {
        engine::UISystem::Uninstall(scene->Loop());
        WidgetFixture::TearDown();
    }

    // Both halves of the tap are queued before one frame runs, so the press and the release are
    // handled in that frame.
    void Tap(engine::Vector2 screen) {
        engine::Input::Push(engine::InputEvent::PointerDown(screen));
        engine::Input::Push(engine::InputEvent::PointerUp(screen));
        Frames(1);
    }
    int Blinks() const { return static_cast<int>(scene->FindObjectsOfType<Blink>().size()); }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (Toast* toast : scene->FindObjectsOfType<Toast>())
            texts.push_back(toast->_text->GetText());
        return texts;
    }

    UIManager* ui = nullptr;
};

} // namespace

TEST_F(UIManagerTest, ATapOnEmptySpaceSparklesButNotOnUIOrOnAPlacedObject) {
    Tap({100, 200});
    ASSERT_EQ(1, Blinks());
    engine::GameObject* effect = scene->Find("EffBlink");
    // The effect is expected under the tapped pixel but on the plane z = 0, so only x and y of the
    // projected point are used; the camera itself sits at z = -10.
    const engine::Vector3 expected = ui->cam->ScreenToWorldPoint({100, 200, 0});
    EXPECT_EQ((engine::Vector3{expected.x, expected.y, 0}), effect->GetTransform().Position());

    engine::RectTransform* button = Element("Button");
    button->SetSizeDelta({200, 200}); // the centre of the screen
    button->GetGameObject().AddComponent<engine::Image>();
    Tap({360, 640});
    EXPECT_EQ(1, Blinks()) << "a tap on a UI element";
    // With the button gone, the next tap at the same point can be stopped only by the placed
    // object.
    button->GetGameObject().SetActive(false);

    engine::GameObject* placed = engine::GameObject::Create("Placed0");
    auto* sprite = placed->AddComponent<engine::SpriteRenderer>();
    // 64 pixels at 100 per unit make a sprite 0.64 units wide, sitting at the origin that the
    // camera is centred on.
    sprite->SetSprite(testing_pictures::SolidSprite(64, 64, 100, {255, 255, 255, 255}));
    placed->AddComponent<engine::PolygonCollider2D>();
    Tap({360, 640});
    EXPECT_EQ(1, Blinks()) << "a tap on a placed object";
}

TEST_F(UIManagerTest, ToastsStartAtMostOnceInSixTenthsOfASecond) {
    engine::Time::SetTimeScale(0); // the throttle runs on real time
    ui->ShowToast("first");
    Run(0.3);
    // This call comes 0.3 s after the first toast and is dropped, not queued. It does not restart
    // the wait either: the third call is only 0.4 s after this one, yet it shows, because 0.7 s
    // have passed since the last toast that did.
    ui->ShowToast("second");
    Run(0.4); // 0.7 s after the first
    ui->ShowToast("third");
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), ToastTexts());
    // The time scale is global and would stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(UIManagerTest, TheInterstitialCoverFadesInThenCallsBackAndResetHidesIt) {
    // mkdtemp replaces the six X characters in place, hence the writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-ui-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    platform::Prefs::Open(dir / "prefs.db");
    platform::Prefs::SetInt("inter_delay_time", 15);
    struct Case {
        bool isResume;
        double seconds;
    };
    for (const Case c : {Case{false, 1.5}, Case{true, 0.5}}) {
        int calls = 0;
        ui->ShowTransitionToAds(c.isResume, [&calls] { ++calls; });
        EXPECT_TRUE(ui->_transitionAds->GetGameObject().ActiveSelf());
        // Stops 0.05 s short of the due time and then runs 0.07 s, so the callback must fall
        // within a narrow window: for 1.5 s, after 1.45 and by 1.52.
        Run(c.seconds - 0.05);
        EXPECT_EQ(0, calls) << c.isResume;
        Run(0.07);
        EXPECT_EQ(1, calls) << c.isResume;
        EXPECT_FLOAT_EQ(1, ui->_transitionAds->Alpha());
        // The reset also prepares the next case, which must start from a hidden, transparent
        // cover.
        ui->ResetTransitionAds();
        EXPECT_FALSE(ui->_transitionAds->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(0, ui->_transitionAds->Alpha());
    }
    platform::Prefs::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(UIManagerTest, ScreenSizeAndScreenSwitch) {
    // The scaler is relative to 720 x 1280: 1080 / 720 and 1920 / 1280 both give 1.5.
    for (auto [w, h, scaler] : {std::tuple{720, 1280, 1.0f}, std::tuple{1080, 1920, 1.5f}}) {
        auto device = engine::RenderDevice::CreateHeadless(w, h);
        ui->SizeScreen();
        EXPECT_FLOAT_EQ(scaler, ui->scaler);
        EXPECT_EQ(w, ui->width);
        EXPECT_EQ(h, ui->height);
    }

    ui->_canvasInHome = Element("_canvasInHome")->GetGameObject().AsRef();
    ui->_canvasInGameplay = Element("_canvasInGameplay")->GetGameObject().AsRef();
    ui->_parent = engine::GameObject::Create("_parent")->AsRef();
    ui->ChangeToScene(true);
    EXPECT_TRUE(ui->_canvasInHome->ActiveSelf());
    EXPECT_TRUE(ui->_parent->ActiveSelf());
    EXPECT_FALSE(ui->_canvasInGameplay->ActiveSelf());
    // The second call flips all three objects, so each has been seen both on and off.
    ui->ChangeToScene(false);
    EXPECT_FALSE(ui->_canvasInHome->ActiveSelf());
    EXPECT_FALSE(ui->_parent->ActiveSelf());
    EXPECT_TRUE(ui->_canvasInGameplay->ActiveSelf());
}
