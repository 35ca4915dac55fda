#pragma once
// Transition: the curtain that covers the screen while the game switches screens.
//   open     the panel hidden, resting at _setUpPos[0]
//   MoveIn   the panel slides from _setUpPos[1] to the centre and grows to _fullRect (_duration seconds,
//            game time) while the picture pops in; once it is there the callback runs, the logo goes
//            and, `time` seconds of game time later, MoveOut opens it again
//   MoveOut  the panel slides to _setUpPos[0] and shrinks to _closedRect in half that time, then hides
// A new MoveIn or MoveOut stops whatever the curtain was doing, its pending reopening included, so the
// last request wins. While it opens, pictures prepared ahead wait for the workers (Pictures::HoldPreloads).
// The object carrying the component stays active; only the panel shows and hides.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class Transition : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _slider; // the moving curtain panel
    // [0]: where the panel rests when open (move-out target); [1]: where a move-in starts.
    std::vector<engine::Vector2> _setUpPos;
    engine::Ref<engine::Image> _image; // picture on the curtain; pops in and fades out
    engine::Vector3 _closedRect{0.5f, 0.5f, 0.5f};
    engine::Vector3 _fullRect{0.75f, 0.75f, 0.75f};
    float _duration = 1;                   // seconds of a move-in; a move-out takes half
    engine::Ref<engine::GameObject> _logo; // shown while the curtain moves in

    // Closes the curtain, runs callBack (may be empty) once it covers the screen, and opens it again
    // `time` seconds later. Without both curtain positions it cannot move: it logs an error and runs
    // callBack at once, so the caller's screen change still happens.
    void MoveIn(float time, std::function<void()> callBack);
    // Opens the curtain; callBack (may be empty) runs once it is open.
    void MoveOut(std::function<void()> callBack);
    // Runs each time the curtain has closed, after the callback and the start of the reopening: the ad
    // layer's banner step, handed down by the layout. Unset, nothing runs.
    void SetBannerStep(std::function<void()> step) { _bannerStep = std::move(step); }

protected:
    void OnDestroy() override;

private:
    void Arrived(float time, const std::function<void()>& callBack);
    engine::Routine DelayMoveOut(float time);
    void StopPanel();
    void StopImage();
    void SetLogoActive(bool active);
    // Holds the pictures prepared ahead while the curtain opens; lets them go once, however it ends.
    void HoldPreloads(bool hold);

    engine::RoutineHandle _delayMoveOut;
    std::function<void()> _bannerStep;
    bool _holdingPreloads = false;
};
