#pragma once
// Tutorial_1: the step-1 overlay's pointing hand, and the tutorial overlay's save button.
//   first frame  0.1 s later (game time) the hand starts gliding: placed at _pointStart, it moves to
//                _pointEnd in 1 s (linear, tween id "move"), hides, and starts again, until stopped.
// OnClickTutorialAdd stops the glide and marks step 1 done. OnClickTutorial2 (the overlay's button) saves
// the doll through the hook the layout hands down (unset, nothing is saved), stops the glide, hides the
// hand and the overlay and marks the whole first-run tutorial done.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Tutorial_1 : public engine::Component {
public:
    static constexpr const char* MOVE_ID = "move";
    static constexpr float START_DELAY = 0.1f;
    static constexpr float GLIDE_TIME = 1;

    engine::Ref<engine::Transform> _pointStart;
    engine::Ref<engine::Transform> _pointEnd;
    engine::Ref<engine::GameObject> _partical; // the hand
    engine::Ref<engine::GameObject> _overlay;  // the coordinator's tutorial overlay that holds the button

    void SetSaveDoll(std::function<void()> save) { _saveDoll = std::move(save); }

    void MovePatical();
    void Move();
    void OnClickTutorialAdd();
    void OnClickTutorial2();

protected:
    void Start() override;

private:
    std::function<void()> _saveDoll; // CaptureImage::ScreenShotImage
};
