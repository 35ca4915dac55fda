// The leave-without-saving warning, the rating popup and the shop, open, in both languages on a tall phone, a
// taller one and a tablet: every text lies inside its box, a caption on a button on one line, the panel and
// its buttons on screen, and no button covers another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/layout/PopupTemplates.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/persistence/UserData.h"
#include "game/widgets/Popup.h"
#include "game/widgets/UIScaler.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "tests/game/layout/LocalizedScreen.h"

namespace {

struct FitCase {
    const char* popup;
    bool russian;
    int width;
    int height;
};

// Builds names such as "WarningRussian720x1280". GoogleTest accepts only letters, digits and
// underscores here and wants each name once, so a field added to FitCase must show in the name if
// two cases can differ by it alone.
std::string Name(const ::testing::TestParamInfo<FitCase>& info) {
    const FitCase& c = info.param;
    return std::string(c.popup) + (c.russian ? "Russian" : "English") + std::to_string(c.width) + "x" +
           std::to_string(c.height);
}

// Measures the shared span on each axis: the nearer of the far edges less the farther of the near
// ones, negative when the boxes stand apart. Boxes at x 0 to 100 and 100 to 150 share 100 - 100 =
// 0, so buttons that only touch do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > SLACK &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > SLACK;
}

class DialogFitTest : public ::testing::TestWithParam<FitCase>, protected LocalizedScreen {
protected:
    void SetUp() override {
        const FitCase& c = GetParam();
        Open(c.russian, c.width, c.height);

        engine::GameObject* canvas = engine::GameObject::Create("UIManager");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<UIScaler>();
        engine::GameObject* root = engine::TemplateLibrary::Load(std::string("Popup/") + c.popup)
                                       .Instantiate(&canvas->GetTransform());
        popup = root ? root->GetComponent<Popup>() : nullptr;
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // the body can use the popup without a check.
        ASSERT_NE(nullptr, popup);
        popup->OnShow();
        // Sizes are measured only after these frames, not in the state OnShow leaves behind.
        for (int i = 0; i < 60; ++i)
            scene->Loop().RunFrame();
    }
    void TearDown() override { Close(); }

    Popup* popup = nullptr;
};

TEST_P(DialogFitTest, TextsFitTheirBoxesAndButtonsStandApartOnScreen) {
    const FitCase& c = GetParam();
    const engine::Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    engine::GameObject& root = popup->GetGameObject();

    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
        auto* rect = text->GetGameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(nullptr, rect);
        const std::string where = text->GetGameObject().Path() + " \"" + text->GetText() + "\"";
        EXPECT_FALSE(text->GetText().empty()) << where;
        // Box and text are both compared in the rectangle's own units; only the screen checks
        // further down use pixels.
        const engine::Vector2 box = rect->Size();
        const engine::Vector2 needs = text->PreferredSize();
        const bool onButton = text->GetGameObject().GetComponentInParent<engine::Button>() != nullptr;
        // A caption on a button is held to its unwrapped size even when the text may wrap, which
        // is what keeps it on one line.
        if (onButton || !text->Wrap()) {
            EXPECT_LE(needs.x, box.x + SLACK) << where << " is wider than its box";
            EXPECT_LE(needs.y, box.y + SLACK) << where << " is taller than its box";
        } else {
            // Wrapped: as many lines as its one-line width needs, and one more for breaks between words.
            const float lines = std::ceil(needs.x / box.x) + 1;
            // With a one-line width of 250 in a box 100 wide, ceil(2.5) + 1 gives 4 lines; at a
            // line height of 20 the box must be at least 80 high, less the slack.
            EXPECT_LE(lines * needs.y, box.y + SLACK) << where << " does not fit its box";
        }
        const std::optional<engine::Rect> drawn = rect->ScreenRect();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(Inside(*drawn, screen)) << where;
    }

    // Holds the buttons already seen. Each new one is compared with these before it is added, so
    // every pair is tested once and no button meets itself.
    std::vector<engine::Rect> buttons;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>()) {
        const std::optional<engine::Rect> drawn =
            button->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(Inside(*drawn, screen)) << button->GetGameObject().Path();
        for (const engine::Rect& other : buttons)
            EXPECT_FALSE(Overlap(*drawn, other)) << button->GetGameObject().Path();
        buttons.push_back(*drawn);
    }
    // Keeps the loop above from passing on a popup in which no buttons, or just one, were found.
    EXPECT_LE(2u, buttons.size());
}

// Three popups, two languages and three sizes give 18 cases; a popup added here must have a
// template under "Popup/".
std::vector<FitCase> Cases() {
    std::vector<FitCase> cases;
    for (const char* popup : {"Warning", "Rating", "ShopAPI"})
        for (bool russian : {false, true})
            for (auto [w, h] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}})
                cases.push_back({popup, russian, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFitTest, ::testing::ValuesIn(Cases()), Name);

} // namespace
