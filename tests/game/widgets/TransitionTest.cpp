/*
 * Steps a screen-change curtain through its phases: MoveIn closes it in 1 s, runs the callback,
 * holds for the time asked and opens it in 0.5 s, while MoveOut plays only the opening. The tests
 * look shortly before and after each boundary, and also start a new closing during the hold or the
 * opening, where nothing left from the first run may disturb the second. Two side effects tied to
 * these phases are covered as well: a banner step after each closing, and prepared pictures held
 * back during the opening.
 */
#include "game/widgets/Transition.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "tests/game/widgets/WidgetFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The curtain enters from the right at 1400, covers the screen at 0 and leaves to the left at
// -1400. The sign of x therefore tells closing from opening.
constexpr Vector2 OpenPos{-1400, 0};
constexpr Vector2 StartPos{1400, 0};

class TransitionTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        transition = Element("Transition")->GetGameObject().AddComponent<Transition>();
        panel = Element("Panel", &transition->GetTransform());
        image = Element("Image", &panel->GetTransform())->GetGameObject().AddComponent<engine::Image>();
        logo = Element("Logo", &panel->GetTransform());
        transition->_slider = panel->AsRef<engine::RectTransform>();
        transition->_image = image->AsRef<engine::Image>();
        transition->_logo = logo->GetGameObject().AsRef();
        // The order counts: the open position comes first, the start of the closing second.
        transition->_setUpPos = {OpenPos, StartPos};
        panel->SetAnchoredPosition(OpenPos);
        panel->GetGameObject().SetActive(false);
        logo->GetGameObject().SetActive(false);
    }

    bool PanelShown() const { return panel->GetGameObject().ActiveSelf(); }
    bool LogoShown() const { return logo->GetGameObject().ActiveSelf(); }
    Vector3 PanelScale() const { return panel->GetTransform().LocalScale(); }

    Transition* transition = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* image = nullptr;
    engine::RectTransform* logo = nullptr;
    int calls = 0;
};

} // namespace

TEST_F(TransitionTest, ClosesRunsTheCallbackOnceClosedHoldsAndOpens) {
    // With a hold of 0.5 s the curtain is closed at 1 s, starts to open at 1.5 s and is gone at 2
    // s. The runs below stop at 0.9, 1.05, 1.45, 1.65 and 2.15 s.
    transition->MoveIn(0.5f, [this] { ++calls; });
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(LogoShown());
    EXPECT_EQ(StartPos, panel->AnchoredPosition());
    EXPECT_EQ((Vector3{0.5f, 0.5f, 0.5f}), PanelScale());
    EXPECT_FLOAT_EQ(0, image->Alpha());

    Run(0.9);
    EXPECT_EQ(0, calls) << "the callback waits until the curtain covers the screen";
    EXPECT_GT(panel->AnchoredPosition().x, 0);

    Run(0.15);
    EXPECT_EQ(1, calls);
    EXPECT_EQ((Vector2{0, 0}), panel->AnchoredPosition());
    // The panel grows from 0.5 to 0.75 while closing and is back at 0.5 once open.
    EXPECT_EQ((Vector3{0.75f, 0.75f, 0.75f}), PanelScale());
    EXPECT_FLOAT_EQ(1, image->Alpha());
    EXPECT_EQ((Vector3{1, 1, 1}), image->GetTransform().LocalScale());
    EXPECT_FALSE(LogoShown());

    Run(0.4);
    EXPECT_EQ((Vector2{0, 0}), panel->AnchoredPosition()) << "held closed for the asked time";
    Run(0.2);
    EXPECT_LT(panel->AnchoredPosition().x, 0) << "opening";
    Run(0.5);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(OpenPos, panel->AnchoredPosition());
    EXPECT_EQ((Vector3{0.5f, 0.5f, 0.5f}), PanelScale());
    EXPECT_FLOAT_EQ(0, image->Alpha());
    EXPECT_EQ(1, calls);
}

TEST_F(TransitionTest, WithNoHoldAScreenChangeTakesOneAndAHalfSeconds) {
    transition->MoveIn(0, [this] { ++calls; });
    Run(1.05);
    ASSERT_EQ(1, calls);
    EXPECT_TRUE(PanelShown());
    Run(0.5);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TransitionTest, MoveOutRunsItsCallbackOnceOpen) {
    transition->MoveOut([this] { ++calls; });
    EXPECT_TRUE(PanelShown());
    // MoveOut starts from the closed position, although the panel was parked open and hidden.
    EXPECT_EQ((Vector2{0, 0}), panel->AnchoredPosition());
    Run(0.4);
    EXPECT_EQ(0, calls);
    Run(0.15);
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(PanelShown());
}

// Pictures prepared ahead wait while the curtain opens and go to the workers once it is open, or once a
// new closing cuts the opening short.
TEST_F(TransitionTest, PicturesPreparedAheadWaitWhileTheCurtainOpens) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vestiary-transition-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    auto picture = [&](const std::string& name) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to Preload.
        std::ofstream(dir / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                  << R"(<rect width="8" height="8" fill="#f00"/></svg>)";
        return std::vector<std::string>{(dir / name).string()};
    };
    auto prepared = [] {
        engine::Pictures::PreparedBytes bytes = engine::Pictures::PreparedOnceIdle();
        // Counts both forms, so a picture prepared in either one makes the sum positive.
        return bytes.decoded + bytes.packed;
    };
    engine::Pictures::ClearCache();
    // The opening has to be under way before the preload, or there would be nothing to hold the
    // picture back.
    transition->MoveOut(nullptr);
    engine::Pictures::Preload(picture("opening.svg"), 8);
    Run(0.3);
    EXPECT_EQ(prepared(), 0u) << "held while the curtain opens";
    // 0.55 s in all, just past the end of the 0.5 s opening.
    Run(0.25);
    EXPECT_GT(prepared(), 0u);

    engine::Pictures::ClearCache();
    transition->MoveOut(nullptr);
    engine::Pictures::Preload(picture("cut.svg"), 8);
    // The test runs no frame between this call and the check, so the closing itself has to release
    // the picture, not the end of the opening.
    transition->MoveIn(0, nullptr);
    EXPECT_GT(prepared(), 0u) << "a closing lets them go";
    engine::Pictures::ClearCache();
    std::filesystem::remove_all(dir);
}

TEST_F(TransitionTest, ANewMoveInRestartsTheCurtainAndWins) {
    transition->MoveIn(0, [this] { ++calls; });
    Run(1.3); // closed, then half-way open
    ASSERT_EQ(1, calls);
    ASSERT_LT(panel->AnchoredPosition().x, 0);

    // A place the curtain is not expected at, so the check for (0, 0) cannot pass unless the
    // callback has run.
    Vector2 closedAt{-1, -1};
    transition->MoveIn(0, [this, &closedAt] {
        calls += 10;
        closedAt = panel->AnchoredPosition();
    });
    EXPECT_EQ(StartPos, panel->AnchoredPosition());
    EXPECT_EQ((Vector3{0.5f, 0.5f, 0.5f}), PanelScale());
    Run(1.05);
    // 1 from the first callback and 10 from the second: each ran once, and the restart did not
    // repeat the first.
    EXPECT_EQ(11, calls);
    EXPECT_EQ((Vector2{0, 0}), closedAt) << "the second curtain closed fully before its callback";
}

TEST_F(TransitionTest, AMoveInDuringTheHoldIsNotCutShortByTheEarlierReopening) {
    transition->MoveIn(0.5f, [this] { ++calls; });
    Run(1.1); // closed and holding
    ASSERT_EQ(1, calls);

    transition->MoveIn(0, [this] { calls += 10; });
    // The first curtain closed at 1 s and would have reopened at 1.5 s; this run ends at 1.7 s,
    // only 0.6 s into the second closing.
    Run(0.6); // past the moment the first curtain would have reopened
    EXPECT_GT(panel->AnchoredPosition().x, 0) << "still closing";
    Run(0.5);
    EXPECT_EQ(11, calls);
}

TEST_F(TransitionTest, WithoutBothPositionsTheCallbackStillRunsAndTheCurtainStaysOpen) {
    transition->_setUpPos = {OpenPos};
    transition->MoveIn(0, [this] { ++calls; });
    // Checked before any frame runs: without a closing to wait for, the callback comes from within
    // MoveIn.
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(1u, problems.size());
    // Long enough for a whole screen change, so a callback or curtain left scheduled would show up
    // here.
    Run(1.5);
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TransitionTest, TheBannerStepRunsEachTimeTheCurtainHasClosedAfterTheCallback) {
    std::vector<std::string> order;
    // Set once and kept for both changes, unlike the callback, which is passed to each MoveIn.
    transition->SetBannerStep([&] { order.push_back("banner"); });
    for (int change = 0; change < 2; ++change) {
        transition->MoveIn(0, [&] { order.push_back("callback"); });
        Run(0.9);
        EXPECT_EQ(order.size(), 2u * change) << "nothing while the curtain closes";
        // 1.7 s for each change, past the 1.5 s it takes, so the second starts from an open
        // curtain.
        Run(0.8);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "banner", "callback", "banner"}));
}
