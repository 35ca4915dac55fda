#include "game/layout/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/home/Home.h"
#include "game/layout/LayoutKit.h"
#include "game/layout/StandIn.h"
#include "game/localization/TextIds.h"
#include "game/widgets/TutorialManager.h"
#include "game/widgets/Tutorial_1.h"

namespace TutorialLayout {

using namespace LayoutKit;

namespace {

// Step 1 points at the add tile, the first tile of the saved-doll list at the top right: offsets from the
// screen's top-right corner, in canvas units. The hand glides up from below the tile to its lower edge.
constexpr engine::Vector2 HAND_START{-110, -600};
constexpr engine::Vector2 HAND_END{-110, -390};
constexpr engine::Vector2 HAND_SIZE{80, 96};
constexpr engine::Vector2 EFFECT_AT{-215, -140};
constexpr engine::Vector2 STAR_AT{-40, -420};
constexpr engine::Vector2 EFFECT_SIZE{56, 56};
// The hint left of the list, above the left column of buttons.
constexpr engine::Vector2 HINT_AT{-440, -200};
constexpr engine::Vector2 HINT_SIZE{340, 170};
constexpr engine::Color MASK_COLOR{0.18f, 0.07f, 0.14f, 0.55f};
constexpr TextStyle HINT_STYLE{.size = 40, .color = WHITE_TEXT, .wrap = true, .shrinkTo = 24};

// The save button's place on the dress-up screen, from the top-right corner, while there is no save
// button to take it from.
constexpr engine::Vector2 SAVE_AT{-166, -100};
constexpr engine::Vector2 SAVE_SIZE{96, 96};
constexpr float PULSE_AMPLITUDE = 0.12f;
constexpr float PULSE_PERIOD = 0.9f;

engine::RectTransform* TopRight(const char* name, engine::Transform& parent, engine::Vector2 at,
                                engine::Vector2 size) {
    engine::RectTransform* rect = Element(name, parent, at, size);
    rect->SetAnchors({1, 1}, {1, 1});
    return rect;
}

engine::GameObject& Hidden(engine::RectTransform& rect) {
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

void BuildStepOne(engine::Transform& screen, Home& home, TutorialManager& tutorial) {
    // Under the saved-doll list, so the add tile stays bright; presses go through to what it dims.
    engine::RectTransform* mask = FullScreen("_maskTus1", screen);
    Tint(*mask, MASK_COLOR, Presses::Pass);
    if (engine::ScrollRect* list = home._previewContentVertical.Get())
        mask->GetTransform().SetSiblingIndex(list->GetTransform().GetSiblingIndex());
    tutorial._maskTus1 = Hidden(*mask).AsRef();

    engine::RectTransform* overlay = FullScreen("Tus1", screen);
    auto* tus1 = overlay->GetGameObject().AddComponent<Tutorial_1>();
    engine::Transform& t = overlay->GetTransform();
    tus1->_pointStart = TopRight("_pointStart", t, HAND_START, {0, 0})->GetTransform().AsRef();
    tus1->_pointEnd = TopRight("_pointEnd", t, HAND_END, {0, 0})->GetTransform().AsRef();
    engine::RectTransform* hand = TopRight("_partical", t, HAND_START, HAND_SIZE);
    Picture(*hand, "Pictures/UI/HomeHand.svg", Presses::Pass);
    tus1->_partical = Hidden(*hand).AsRef();
    LocalizedLabel(*TopRight("Hint", t, HINT_AT, HINT_SIZE), "", TextId::TUTORIAL_NEW_DOLL, HINT_STYLE);
    tutorial.Tus1 = tus1->AsRef<Tutorial_1>();

    engine::RectTransform* effect = TopRight("_partical", screen, EFFECT_AT, EFFECT_SIZE);
    Picture(*effect, "Pictures/UI/Sparkle.svg", Presses::Pass);
    tutorial._partical = Hidden(*effect).AsRef();
    engine::RectTransform* star = TopRight("_particalStar", screen, STAR_AT, EFFECT_SIZE);
    Picture(*star, "Pictures/UI/Sparkle.svg", Presses::Pass);
    tutorial._particalStar = Hidden(*star).AsRef();
    overlay->GetGameObject().SetActive(false);
}

// The stand-in lies exactly over the save button and looks like it, so the player taps what she sees; it
// follows the save button in and out of sight (StandIn).
engine::RectTransform* SaveStandIn(engine::Transform& overlay, Vestiary::Gameplay* gameplay) {
    engine::RectTransform* button = TopRight("OnClickTutorial2", overlay, SAVE_AT, SAVE_SIZE);
    engine::GameObject* save = gameplay ? gameplay->btn_Download.Get() : nullptr;
    auto* saveRect = save ? save->GetComponent<engine::RectTransform>() : nullptr;
    auto* saveImage = save ? save->GetComponent<engine::Image>() : nullptr;
    if (saveRect) {
        button->SetAnchors(saveRect->AnchorMin(), saveRect->AnchorMax());
        button->SetPivot(saveRect->Pivot());
        button->SetAnchoredPosition(saveRect->AnchoredPosition());
        button->SetSizeDelta(saveRect->SizeDelta());
    }
    engine::Image* image = Picture(*button, "Pictures/UI/TutorialSave.svg", Presses::Take);
    if (saveImage) image->SetSprite(saveImage->GetSprite());
    return button;
}

void BuildOverlay(UIManager& ui, Vestiary::Gameplay* gameplay, TutorialManager& tutorial) {
    engine::GameObject* canvas = ui._canvasInGameplay.Get();
    if (!canvas) return;
    engine::RectTransform* overlay = FullScreen("_tutorial", canvas->GetTransform());
    engine::RectTransform* button = SaveStandIn(overlay->GetTransform(), gameplay);
    button->GetGameObject().AddComponent<engine::Button>()->onClick.AddListener([tus1 = tutorial.Tus1] {
        if (Tutorial_1* t = tus1.Get()) t->OnClickTutorial2();
    });
    auto* pulse = button->GetGameObject().AddComponent<engine::AttentionAnimator>();
    pulse->SetAmplitude(PULSE_AMPLITUDE);
    pulse->SetPeriod(PULSE_PERIOD);
    pulse->SetEnabled(false);
    tutorial._btnDownLoad = pulse->AsRef<engine::AttentionAnimator>();
    if (engine::GameObject* save = gameplay ? gameplay->btn_Download.Get() : nullptr) {
        auto* follow = overlay->GetGameObject().AddComponent<StandIn>();
        follow->_standIn = button->GetGameObject().AsRef();
        follow->_original = save->AsRef();
        if (auto* saveButton = save->GetComponent<engine::Button>()) {
            follow->_originalButton = saveButton->AsRef<engine::Button>();
            // The stand-in saves the doll as the save button does.
            if (Tutorial_1* tus1 = tutorial.Tus1.Get())
                tus1->SetSaveDoll([original = saveButton->AsRef<engine::Button>()] {
                    if (engine::Button* b = original.Get()) b->onClick.Invoke();
                });
        }
    }
    if (Tutorial_1* tus1 = tutorial.Tus1.Get()) tus1->_overlay = overlay->GetGameObject().AsRef();
    overlay->GetGameObject().SetActive(false);
    ui._tutorial = overlay->GetGameObject().AsRef();
}

} // namespace

TutorialManager* Build(UIManager& ui, Home& home, Vestiary::Gameplay* gameplay) {
    auto* tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    if (engine::GameObject* canvas = ui._canvasInHome.Get())
        BuildStepOne(canvas->GetTransform(), home, *tutorial);
    BuildOverlay(ui, gameplay, *tutorial);
    return tutorial;
}

} // namespace TutorialLayout
