/*
 * Loops a hand between two points to show where to tap, and records the tutorial's progress when a
 * button is clicked. Start schedules the first pass, and the completion of each Move calls Move
 * again. The click handlers break that chain by killing the tween under its shared id.
 */
#include "game/widgets/Tutorial_1.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/persistence/GameConst.h"
#include "platform/storage/Prefs.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

} // namespace

void Tutorial_1::Start() {
    Invoke("MovePatical", START_DELAY, [self = AsRef<Tutorial_1>()] {
        if (Tutorial_1* tutorial = self.Get()) tutorial->MovePatical();
    });
}

void Tutorial_1::MovePatical() {
    Move();
}

void Tutorial_1::Move() {
    engine::GameObject* hand = _partical.Get();
    engine::Transform* start = _pointStart.Get();
    engine::Transform* end = _pointEnd.Get();
    // A missing hand or end point ends the loop here, since the next pass is started only from the
    // tween below.
    if (!hand || !start || !end) return;
    // The last pass left the hand at the end point, so it is put back before it is shown. Both
    // points are read anew on each pass, so a glide follows a point that has moved since the last
    // one.
    hand->GetTransform().SetPosition(start->Position());
    hand->SetActive(true);
    engine::Tweens::Move(hand->GetTransform(), end->Position(), GLIDE_TIME)
        .SetEase(engine::Ease::Linear)
        .SetId(MOVE_ID)
        .OnComplete([self = AsRef<Tutorial_1>()] {
            Tutorial_1* tutorial = self.Get();
            if (!tutorial) return;
            SetActive(tutorial->_partical, false);
            tutorial->Move();
        });
}

void Tutorial_1::OnClickTutorialAdd() {
    engine::Tweens::Kill(MOVE_ID);
    SetActive(_partical, false);
    platform::Prefs::SetInt(GameConst::TUTORIAL_1, 1);
}

void Tutorial_1::OnClickTutorial2() {
    if (_saveDoll) _saveDoll();
    SetActive(_partical, false);
    SetActive(_overlay, false);
    engine::Tweens::Kill(MOVE_ID);
    platform::Prefs::SetInt(GameConst::TUTORIAL_1, 1);
    platform::Prefs::SetInt(GameConst::ISTUTORIAL, 1);
}
