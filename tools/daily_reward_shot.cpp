// daily_reward_shot <assets dir> <out.png> [WxH] [language]: opens the daily reward popup headless (720 x
// 1280 and the environment's language unless given) over the dressed doll, with day 1 claimed and day 2
// claimable, and writes a PNG.
// For looking at the popup without the rest of the game's screens.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/layout/DailyRewardLayout.h"
#include "game/layout/DollStage.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/Test.h"
#include "game/persistence/GameConst.h"
#include "game/rewards/DailyRewardSO.h"
#include "game/rewards/ManagerDailyReward.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Prefs.h"

// Sets up in a fixed order: arguments, assets and render device, then the preferences store, then
// a scene whose popup reads that state, and finally the frames and the PNG. It returns 2 for bad
// arguments, 1 when the device or the picture fails, and 0 otherwise.
int main(int argc, char** argv) {
    int width = 720, height = 1280;
    // The size is parsed only when given, and both numbers must convert: "1080x1920" yields 2 and
    // passes, while "1080" yields 1 and prints the usage.
    if (argc < 3 || (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)) {
        std::cerr << "usage: daily_reward_shot <assets dir> <out.png> [WxH] [language]\n";
        return 2;
    }
    // Set before the scene exists, so the language is already in place when the Localization
    // component is created.
    if (argc > 4) platform::SimSettings::Set("language", argv[4]);
    engine::Assets::SetRoot(argv[1]);
    auto device = engine::RenderDevice::CreateHeadless(width, height);
    engine::Pictures::SetScreenScale(static_cast<float>(height) / engine::CanvasScaler::DEFAULT_REFERENCE.y);
    // Leaving here needs no cleanup, because the temporary store has not been created yet.
    if (!device) return 1;

    // A throw-away store holding the second day's progress.
    std::error_code ignored;
    const std::filesystem::path store = std::filesystem::temp_directory_path() / "daily_reward_shot";
    // Clears what an interrupted run may have left, so old progress cannot leak into the picture.
    // The error_code overloads keep a file system failure from throwing.
    std::filesystem::remove_all(store, ignored);
    std::filesystem::create_directories(store, ignored);
    platform::Prefs::Open(store / "prefs.db");
    // The index counts from zero, so 1 is the second day; IS_CLAIM at 0 leaves that day unclaimed.
    platform::Prefs::SetInt(GameConst::INDEX_DAILY_REWARD, 1);
    platform::Prefs::SetInt(GameConst::IS_CLAIM, 0);
    platform::Prefs::SetInt(GameConst::DAYS, platform::Device::Now().minute);

    // Declared outside the block so it outlives the scene, which must be destroyed before the
    // preferences close and their directory is deleted.
    int status = 0;
    {
        engine::Scene scene;
        engine::UISystem::Install(scene.Loop());
        engine::RenderPipeline::Install(scene.Loop());
        engine::GameObject::Create("Test")->AddComponent<Test>();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject::Create("Localization")->AddComponent<Localization>();
        DollStage::Build();

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        auto* popup = DailyRewardLayout::PopupTemplate(&DailyRewardSO::Shared())
                          .Instantiate<ManagerDailyReward>(&canvas->GetTransform());
        popup->OnShow();
        popup->ResetReward();
        for (int frame = 0; frame < 40; ++frame)
            scene.Loop().RunFrame();
        // A failed write only records the status; returning here would skip the uninstall, the
        // close and the removal of the store.
        if (!engine::WriteScreenPng(argv[2])) status = 1;
        engine::UISystem::Uninstall(scene.Loop());
    }
    platform::Prefs::Close();
    std::filesystem::remove_all(store, ignored);
    return status;
}
