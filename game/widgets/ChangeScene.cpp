/*
 * Starts a timed routine on each enable that deactivates the component's own object.
 */
#include "game/widgets/ChangeScene.h"

#include "engine/core/GameObject.h"

void ChangeScene::OnEnable() {
    StartRoutine(Dislay());
}

engine::Routine ChangeScene::Dislay() {
    co_await engine::WaitForSeconds{SHOWN_TIME};
    GetGameObject().SetActive(false);
}
