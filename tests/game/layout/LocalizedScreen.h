#pragma once
// A headless screen of a given size with the text table in one language and the popup templates
// registered, on a data directory of its own: what the fit tests build their screens on. Open in SetUp,
// Close in TearDown.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "game/layout/PopupTemplates.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/persistence/UserData.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

inline constexpr float SLACK = 1; // pixels of rounding at the edges

class LocalizedScreen {
protected:
    void Open(bool russian, int width, int height) {
        engine::Debug::SetStderrEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-fit-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(dir);
        platform::Prefs::Open(dir / "prefs.db");
        Vestiary::UserData::IS_RUSIAN(russian);
        device = engine::RenderDevice::CreateHeadless(width, height);
        engine::Pictures::SetScreenScale(static_cast<float>(height) /
                                         engine::CanvasScaler::DEFAULT_REFERENCE.y);
        scene = std::make_unique<engine::Scene>();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject::Create("Localization")->AddComponent<Localization>();
        PopupTemplates::RegisterAll();
    }
    void Close() {
        scene.reset();
        device.reset();
        engine::ProcessState::ResetProcess();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        engine::Debug::SetStderrEnabled(true);
    }

    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
               inner.x + inner.width <= outer.x + outer.width + SLACK &&
               inner.y + inner.height <= outer.y + outer.height + SLACK;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::Scene> scene;
};
