#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/layout/GameScene.h"

// Stands in for the game's layout until it exists: a camera clearing the screen, nothing else.
void BuildGameScene() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->SetMain(true);
}
