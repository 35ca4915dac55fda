#include "game/layout/DollStage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/DollBuilder.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"

namespace DollStage {

namespace {
// The soft pink of the wardrobe's palette, behind everything.
constexpr engine::Color StageBackground{0.98f, 0.93f, 0.95f, 1};
} // namespace

Vestiary::ModelController* Build() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetBackground(StageBackground);

    // Undressed: every dress-up visit puts the defaults on itself.
    return Vestiary::DollBuilder::Build(Vestiary::ItemDatabase::Shared(), nullptr);
}

} // namespace DollStage
