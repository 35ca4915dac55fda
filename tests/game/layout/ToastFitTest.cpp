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

namespace {

constexpr float SLACK = 1; // pixels of rounding at the edges

struct ToastCase {
    bool russian;
    int width;
    int height;
};

void PrintTo(const ToastCase& c, std::ostream* out) {
    *out << (c.russian ? "Russian " : "English ") << c.width << "x" << c.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
}

class ToastFitTest : public ::testing::TestWithParam<ToastCase> {
protected:
    void SetUp() override {
        const ToastCase& c = GetParam();
        engine::Debug::SetStderrEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-toast-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(dir);
        platform::Prefs::Open(dir / "prefs.db");
        Vestiary::UserData::IS_RUSIAN(c.russian);
        device = engine::RenderDevice::CreateHeadless(c.width, c.height);
        engine::Pictures::SetScreenScale(static_cast<float>(c.height) /
                                         engine::CanvasScaler::DEFAULT_REFERENCE.y);
        scene = std::make_unique<engine::Scene>();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject::Create("Localization")->AddComponent<Localization>();
        PopupTemplates::RegisterAll();
        ui = UIShell::Build(nullptr);
        scene->Loop().RunFrame();
    }
    void TearDown() override {
        scene.reset();
        engine::TemplateLibrary::Clear();
        device.reset();
        platform::Prefs::Close();
        platform::SetDataDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        engine::Debug::SetStderrEnabled(true);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::Scene> scene;
    UIManager* ui = nullptr;
};

TEST_P(ToastFitTest, EveryMessageStaysInsideItsPanel) {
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
        const std::optional<engine::Rect> panelRect = panel->ScreenRect();
        const std::optional<engine::Rect> boxRect = box->ScreenRect();
        ASSERT_TRUE(panelRect && boxRect);
        const engine::Text::Drawn drawn = toast->_text->DrawnIn(*boxRect);
        EXPECT_TRUE(Inside(drawn.rect, *boxRect))
            << "text " << id << " \"" << message << "\" in " << drawn.lines << " lines spills out of its box";
        EXPECT_TRUE(Inside(*boxRect, *panelRect)) << "text " << id;
        engine::Destroy(&toast->GetGameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Toasts, ToastFitTest,
                         ::testing::Values(ToastCase{false, 720, 1280}, ToastCase{true, 720, 1280},
                                           ToastCase{false, 1080, 2400}, ToastCase{true, 1080, 2400}),
                         [](const auto& info) {
                             return std::string(info.param.russian ? "Russian" : "English") +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
