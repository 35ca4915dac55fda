// Every message the game toasts, in both languages on a tall phone and a taller one: the toast built from
// the coordinator's template draws its text inside the text's box, and that box inside the panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coordinator/UIManager.h"
#include "game/layout/PopupTemplates.h"
#include "game/layout/UIShell.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/UserData.h"
#include "game/widgets/Toast.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "tests/game/layout/LocalizedScreen.h"

namespace {

struct ToastCase {
    bool russian;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToastCase. A failing {true, 720, 1280} is then reported as "Russian 720x1280" rather than as raw
// bytes.
void PrintTo(const ToastCase& c, std::ostream* out) {
    *out << (c.russian ? "Russian " : "English ") << c.width << "x" << c.height;
}

class ToastFitTest : public ::testing::TestWithParam<ToastCase>, protected LocalizedScreen {
protected:
    // Open must come first: it sets the language and creates the scene and the templates that the
    // shell is built on. One frame runs before the test body adds its toasts.
    void SetUp() override {
        const ToastCase& c = GetParam();
        Open(c.russian, c.width, c.height);
        ui = UIShell::Build(nullptr);
        scene->Loop().RunFrame();
    }
    void TearDown() override { Close(); }

    // Set anew for each case by SetUp; the fixture does not delete it.
    UIManager* ui = nullptr;
};

TEST_P(ToastFitTest, EveryMessageStaysInsideItsPanel) {
    // Text ids rather than strings, so the same list serves both languages. A new toast message
    // has to be added here to be measured.
    const int toasts[] = {TextId::NO_REWARDED_AD,     TextId::PHOTO_SAVED,       TextId::HOME_FULL_OF_ITEMS,
                          TextId::HOME_FULL_OF_DOLLS, TextId::BONUS_ITEM_LOCKED, TextId::SAVE_FAILED,
                          TextId::MEMORY_FULL};
    for (int id : toasts) {
        const std::string message = Localization::Instance()->GetStr(id);
        auto* toast = ui->_toast.Instantiate<Toast>(&ui->GetTransform());
        ASSERT_NE(nullptr, toast);
        toast->ShowToast(message, 0, 2);
        // Settled at its own size: the pop is over and the message has not risen.
        for (int i = 0; i < 40; ++i)
            scene->Loop().RunFrame();
        auto* panel = toast->GetGameObject().GetComponent<engine::RectTransform>();
        auto* box = toast->_text->GetGameObject().GetComponent<engine::RectTransform>();
        // Either rectangle may be absent, so both are asserted before they are dereferenced.
        const std::optional<engine::Rect> panelRect = panel->ScreenRect();
        const std::optional<engine::Rect> boxRect = box->ScreenRect();
        ASSERT_TRUE(panelRect && boxRect);
        const engine::Text::Drawn drawn = toast->_text->DrawnIn(*boxRect);
        // Inside allows SLACK, one pixel, on each side: in a box from x 100 to 300, text reaching
        // 301 passes and 302 fails. The line count in the message shows how the text wrapped.
        EXPECT_TRUE(Inside(drawn.rect, *boxRect))
            << "text " << id << " \"" << message << "\" in " << drawn.lines << " lines spills out of its box";
        // Together with the check above this keeps the text in the panel, though the two
        // allowances add up to as much as two pixels.
        EXPECT_TRUE(Inside(*boxRect, *panelRect)) << "text " << id;
        // Each toast is destroyed before the next message gets its own, so they do not pile up
        // under the shell.
        engine::Destroy(&toast->GetGameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Toasts, ToastFitTest,
                         ::testing::Values(ToastCase{false, 720, 1280}, ToastCase{true, 720, 1280},
                                           ToastCase{false, 1080, 2400}, ToastCase{true, 1080, 2400}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so this joins the parts without
                             // one, as in "Russian720x1280", unlike PrintTo. Language and size
                             // together keep the four names distinct.
                             return std::string(info.param.russian ? "Russian" : "English") +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
