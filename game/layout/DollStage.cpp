#include "game/layout/DollStage.h"

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Pictures.h"
#include "game/core/DollBuilder.h"
#include "game/core/ItemBlink.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"

namespace DollStage {

namespace {
// The soft pink of the wardrobe's palette, behind everything.
constexpr engine::Color STAGE_BACKGROUND{0.98f, 0.93f, 0.95f, 1};
// The doll's appear effect sparkles over every worn piece, and so does the blink of a piece just worn.
constexpr int APPEAR_EFFECT_ORDER = 900;
constexpr int BLINK_EFFECT_ORDER = 890;
constexpr const char* BLINK_PICTURE = "Pictures/Effects/Blink.svg";
constexpr const char* SPARKLE_PICTURE = "Pictures/UI/Sparkle.svg";

// The effects' pictures are taken with their templates, queued since the start, for every copy.
engine::Template AppearEffect() {
    return engine::Template("EffAppear", [sparkle = engine::Pictures::Load(SPARKLE_PICTURE)](
                                             engine::GameObject& root) {
        auto* burst = root.AddComponent<engine::ParticleBurst>();
        burst->SetSprite(sparkle);
        burst->SetSettings({.count = 14, .speed = 4, .lifetime = 0.8f, .startScale = 1.4f, .endScale = 0.3f});
        burst->SetSortingOrder(APPEAR_EFFECT_ORDER);
    });
}
engine::Template BlinkEffect() {
    return engine::Template("EffectBlink", [star = engine::Pictures::Load(BLINK_PICTURE)](
                                               engine::GameObject& root) {
        auto* blink = root.AddComponent<Vestiary::ItemBlink>();
        blink->SetSprite(star);
        blink->SetSettings({.count = 4, .lifetime = 0.8f, .scale = 1.4f, .sortingOrder = BLINK_EFFECT_ORDER});
    });
}
} // namespace

Vestiary::ModelController* Build() {
    // The blink is first made when the dress-up screen opens: rasterised ahead, the opening need not wait.
    // Queued before its template takes it.
    const std::string blink = BLINK_PICTURE;
    engine::Pictures::Preload(std::span(&blink, 1));

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetBackground(STAGE_BACKGROUND);

    // Undressed: every dress-up visit puts the defaults on itself.
    return Vestiary::DollBuilder::Build(Vestiary::ItemDatabase::Shared(), nullptr,
                                        {.appear = AppearEffect(), .blink = BlinkEffect()});
}

} // namespace DollStage
