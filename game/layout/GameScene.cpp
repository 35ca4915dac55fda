#include "game/layout/GameScene.h"

#include "engine/core/GameObject.h"
#include "game/layout/AudioLayout.h"
#include "game/layout/DollStage.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/LocalDataInGame.h"

void BuildGameScene() {
    // Before anything else: every later object may read a preference at creation, and the store's
    // lists must be loaded before the home screen lists the saved dolls.
    engine::GameObject::Create("LocalDataInGame")->AddComponent<LocalDataInGame>();
    engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();

    DollStage::Build();

    // First frames run in creation order: the home music starts after the loading bar and before the
    // mediation facade, analytics and the home screen take their first frame.
    AudioLayout::Build();
}
