#include "game/layout/GameScene.h"

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Pictures.h"
#include "game/coordinator/UIManager.h"
#include "game/core/ModelController.h"
#include "game/home/LoadDataInResources.h"
#include "game/layout/AdsLayout.h"
#include "game/layout/AudioLayout.h"
#include "game/layout/CoordinatorHooks.h"
#include "game/layout/DollStage.h"
#include "game/layout/DressUpLayout.h"
#include "game/layout/HomeLayout.h"
#include "game/layout/PopupTemplates.h"
#include "game/layout/TutorialLayout.h"
#include "game/layout/UIShell.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/Test.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/LocalDataInGame.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/SDKManager.h"
#include "game/widgets/NoInternet.h"

namespace {

// The start-up's pictures in the order its first frame needs them: the interface's (what the loading
// screen, and the home screen under it, show) go to the workers at once and alone; every picture asked
// for while the rest of the scene is built (the home sets, the wardrobe's thumbnails, the doll's pieces)
// waits until the first frame is drawn, so the build and that frame have the cores to themselves and the
// loading screen's seconds pay for the rest.
void QueueStartUpPictures() {
    UIShell::PreloadPictures();
    engine::Pictures::HoldPreloads(true);
    engine::FrameLoop& loop = engine::Scene::Current().Loop();
    auto hook = std::make_shared<engine::FrameLoop::HookId>();
    // Added after the render pass's own hook, so it runs once the first frame is drawn.
    *hook = loop.AddHook(engine::FramePhase::Render, [&loop, hook] {
        engine::Pictures::HoldPreloads(false);
        loop.RemoveHook(*hook);
    });
}

} // namespace

void BuildGameScene() {
    QueueStartUpPictures();
    // Before any other object: every later object may read a preference at creation, and the store's
    // lists must be loaded before the home screen lists the saved dolls.
    engine::GameObject::Create("LocalDataInGame")->AddComponent<LocalDataInGame>();
    // The language is decided before the text table exists, and the table broadcasts its first language
    // change as it is parsed, so the event registry comes before it.
    engine::GameObject::Create("Test")->AddComponent<Test>();
    engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
    engine::GameObject::Create("Localization")->AddComponent<Localization>();
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    engine::GameObject::Create("LoadDataInResources")->AddComponent<LoadDataInResources>();

    Vestiary::ModelController* doll = DollStage::Build();
    PopupTemplates::RegisterAll();
    UIManager* ui = UIShell::Build(&doll->GetGameObject());
    Vestiary::Gameplay* gameplay = nullptr;
    if (engine::GameObject* canvas = ui->_canvasInGameplay.Get())
        gameplay = DressUpLayout::Build(*canvas, doll);
    CoordinatorHooks::HookNoInternet(*engine::GameObject::Create("NoInternet")->AddComponent<NoInternet>());

    // First frames run in creation order: the home music starts after the loading bar and before the
    // mediation facade, analytics and the home screen take their first frame.
    AudioManager* audio = AudioLayout::Build();

    // After the persistence pieces, whose start-up defaults are written by then; their first frames
    // come after the music's, and analytics asks for its service before the home screen starts.
    engine::GameObject::Create("SDKManager")->AddComponent<KelvaneSDK::SDKManager>();
    engine::GameObject::Create("AnalyticsManager")->AddComponent<KelvaneSDK::AnalyticsManager>();
    // After analytics, whose readiness the facade listens for; its first frame starts the consent flow.
    AdsLayout::Build(*ui);
    // Last: its first frame schedules the tabs and the reload of the placed objects after analytics has
    // asked for its service.
    if (engine::GameObject* canvas = ui->_canvasInHome.Get()) {
        if (engine::GameObject* placed = ui->_parent.Get()) {
            // Over both screens once they are built; its first frames come after the home screen's.
            if (Home* home = HomeLayout::Build(*canvas, *placed, audio))
                TutorialLayout::Build(*ui, *home, gameplay);
        }
    }
}
