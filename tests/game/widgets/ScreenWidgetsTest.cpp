// The widgets without timing: the canvas match, the scroll marks and the key diagnostic.
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/ChangeStatusScroll.h"
#include "game/widgets/CheckSpecialKey.h"
#include "game/widgets/UIScaler.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace {

// One screen size and the canvas match expected for it; the aspect that decides is height divided
// by width.
struct ScreenCase {
    int width, height;
    float match; // 0: width, 1: height
};

class UIScalerTest : public WidgetFixture, public ::testing::WithParamInterface<ScreenCase> {};

// A list whose 1000-unit content shows 400 units at a time: 600 units of scrolling.
class ChangeStatusScrollTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::RectTransform* view = Element("Scroll");
        view->SetSizeDelta({200, 400});
        scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
        content = Element("Content", &view->GetTransform());
        // Anchored and pivoted at its top edge, the content has an anchored y equal to the
        // distance scrolled: 0 at the top, 600 at the end. The normalised position is then 1 - y /
        // 600.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        up = Element("_up")->GetGameObject().AsRef();
        down = Element("_down")->GetGameObject().AsRef();
        status = view->GetGameObject().AddComponent<ChangeStatusScroll>();
        status->_scroll = scroll->AsRef<engine::ScrollRect>();
        status->_up = up;
        status->_down = down;
        // Moving the list through the scroll rect is enough to update the marks; the threshold
        // test calls ChangeStatus itself instead.
        scroll->onValueChanged.AddListener([this](engine::Vector2) { status->ChangeStatus(); });
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    ChangeStatusScroll* status = nullptr;
    engine::Ref<engine::GameObject> up, down;
};

} // namespace

TEST_P(UIScalerTest, TallScreensMatchWidthAndOthersHeight) {
    const ScreenCase screen = GetParam();
    auto device = engine::RenderDevice::CreateHeadless(screen.width, screen.height);
    ASSERT_TRUE(device);
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    // Kept inactive while the components are added, so that UIScaler wakes with the canvas scaler
    // already set up.
    go->SetActive(false);
    // Neither of the two expected values, so a result of 0 or 1 can only have been written by
    // UIScaler.
    go->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    go->AddComponent<UIScaler>();
    go->SetActive(true); // created: the match is chosen
    EXPECT_FLOAT_EQ(screen.match, go->GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight());
}

// The rows close in on the limit from both sides: 1.78 matches the width, while 1.7 itself still
// matches the height.
INSTANTIATE_TEST_SUITE_P(Aspects, UIScalerTest,
                         ::testing::Values(ScreenCase{1080, 1920, 0}, // 1.78
                                           ScreenCase{720, 1280, 0},  // the reference screen
                                           ScreenCase{1080, 2400, 0}, // 2.22
                                           ScreenCase{1200, 1920, 1}, // 1.6
                                           ScreenCase{1000, 1700, 1}, // exactly 1.7
                                           ScreenCase{1536, 2048, 1}  // 4:3
                                           ));

TEST_F(WidgetFixture, UIScalerWithoutACanvasScalerOnlyWarns) {
    // The missing component must be reported once and must not stop the widget from being created.
    engine::GameObject::Create("Plain")->AddComponent<UIScaler>();
    EXPECT_EQ(1u, problems.size());
}

TEST_F(ChangeStatusScrollTest, MarksFollowTheListFromTopToEnd) {
    struct Step {
        float position;
        bool up, down;
    };
    // Position 1 is the top, where only the up mark shows; at 0 only the down mark does, and
    // between the ends both do. The order matters: 0.3 has to bring back the mark hidden at 1, and
    // the jump from 0 to 0.97 has to swap both marks in one change.
    for (Step step : {Step{0.5f, true, true}, Step{1, true, false}, Step{0.3f, true, true},
                      Step{0, false, true}, Step{0.97f, true, false}, Step{0.02f, false, true}}) {
        scroll->SetVerticalNormalizedPosition(step.position);
        EXPECT_EQ(step.up, up->ActiveSelf()) << "at " << step.position;
        EXPECT_EQ(step.down, down->ActiveSelf()) << "at " << step.position;
    }
}

TEST_F(ChangeStatusScrollTest, ExactlyOnAThresholdNothingChanges) {
    // 30 of the 600 scrollable units from either end: a normalised position of exactly 0.95 or 0.05.
    for (float contentY : {30.0f, 570.0f}) {
        // The marks start in opposite states and each takes both values, so a write to either one,
        // in either direction, would be noticed.
        for (bool shown : {false, true}) {
            up->SetActive(shown);
            down->SetActive(!shown);
            content->SetAnchoredPosition({0, contentY});
            status->ChangeStatus();
            EXPECT_EQ(shown, up->ActiveSelf()) << contentY;
            EXPECT_EQ(!shown, down->ActiveSelf()) << contentY;
        }
    }
    // Proves that the two offsets used above really land on the thresholds: (600 - 30) / 600 is
    // 0.95 and (600 - 570) / 600 is 0.05.
    content->SetAnchoredPosition({0, 30});
    EXPECT_FLOAT_EQ(0.95f, scroll->VerticalNormalizedPosition());
    content->SetAnchoredPosition({0, 570});
    EXPECT_FLOAT_EQ(0.05f, scroll->VerticalNormalizedPosition());
}

TEST_F(WidgetFixture, CheckSpecialKeyLogsTheEventAndTheLastCharacterCode) {
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* field = Element("InputField")->GetGameObject().AddComponent<engine::InputField>();
    auto* check = field->GetGameObject().AddComponent<CheckSpecialKey>();
    check->_inputField = field->AsRef<engine::InputField>();
    field->onValueChanged.AddListener([check](const std::string&) { check->Test(); });

    // The last character takes two bytes in UTF-8, so its code, hexadecimal 416 or decimal 1046,
    // comes out only if the whole character is decoded and not just the final byte.
    field->SetText("aЖ");
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("onValueChanged"));
    EXPECT_NE(std::string::npos, lines[1].find("1046")); // Ж is U+0416
    // Adds only the event line to the two already there; a lookup of the last character must be
    // skipped for an empty string.
    field->SetText("");
    EXPECT_EQ(3u, lines.size()) << "an empty field has no last character";
}
