/*
 * Drives the offline watcher and the no-internet dialog together, with the network faked through a
 * simulator setting. The watcher looks at the network and the tap count as frames run, and its
 * callback has the coordinator open the dialog. An opening clears the watcher's armed flag, and
 * the dialog's try-again click arms it again.
 */
#include "game/widgets/NoInternet.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/coordinator/UIManager.h"
#include "game/widgets/NoInternetPopup.h"
#include "platform/device/SimSettings.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

// The watcher, and a coordinator holding a closed no-internet dialog.
class NoInternetTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::GameObject* root = &Element("UIManager")->GetGameObject();
        ui = root->AddComponent<UIManager>();
        popup = MakePopup<NoInternetPopup>("NoInternet", &root->GetTransform());
        ui->_noInternet = popup->AsRef<NoInternetPopup>();
        watcher = engine::GameObject::Create("NoInternet")->AddComponent<NoInternet>();
        watcher->SetShowPopup([this] { ui->ShowNoInternetPopup(); });
    }

    static void Network(bool on) { platform::SimSettings::Set("network", on ? "on" : "off"); }
    bool Open() const { return popup->GetGameObject().ActiveSelf(); }

    UIManager* ui = nullptr;
    NoInternetPopup* popup = nullptr;
    NoInternet* watcher = nullptr;
};

} // namespace

TEST_F(NoInternetTest, OpensOnlyOfflineAndAfterThreeDressTaps) {
    struct Case {
        bool network;
        int dressTaps;
        bool opens;
    };
    // Five taps online stay closed, so the count alone is not enough; two and three taps offline
    // sit on either side of the threshold.
    for (const Case c : {Case{true, 5, false}, Case{false, 2, false}, Case{false, 3, true}}) {
        popup->GetGameObject().SetActive(false);
        // Input and result at once: the frame below leaves it false if the dialog opened.
        watcher->CheckShowNoInternet = true;
        watcher->CountClickDress = c.dressTaps;
        Network(c.network);
        Frames(1);
        EXPECT_EQ(c.opens, Open()) << c.network << " " << c.dressTaps;
        EXPECT_EQ(!c.opens, watcher->CheckShowNoInternet);
        Run(0.4);
    }
}

TEST_F(NoInternetTest, TryAgainClosesOnlineAndReplaysTheFadeInOffline) {
    Network(false);
    watcher->CountClickDress = 3;
    Frames(1);
    Run(0.4); // opened and settled
    ASSERT_TRUE(popup->IsAllowClick());

    std::vector<std::string> lines;
    // Installed after the opening has settled, so the comparison below sees only what the click
    // logs.
    engine::Debug::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    popup->OnClickTryAgain();
    EXPECT_EQ((std::vector<std::string>{"Error. Check internet connection!"}), lines);
    EXPECT_TRUE(watcher->CheckShowNoInternet) << "re-armed";
    Frames(1);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(popup->IsAllowClick()) << "the fade-in plays again";
    Run(0.4);

    Network(true);
    popup->OnClickTryAgain();
    // Closing is animated too, so the dialog stays active until these frames have run.
    Run(0.4);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(watcher->CheckShowNoInternet);
}
