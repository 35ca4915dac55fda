#pragma once
// Tweens of a Transform's placement. Each targets the transform, so it ends quietly with its object, and
// Tweens::Kill(transform) stops them all.
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class Space { World, Local };
enum class Axis { X, Y, Z };

namespace Tweens {

// Position (world or local).
Tween Move(Transform& transform, Vector3 to, float duration, Space space = Space::World);
// One coordinate of the position; the other two are left as they are at each step.
Tween MoveAxis(Transform& transform, Axis axis, float to, float duration, Space space = Space::World);
// Local scale, per axis or the same on all three.
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
// Euler angles in degrees, each turned linearly from its start in [0, 360) to its end value: 350 to 0
// turns back through 350 degrees; ask for 360 to turn 10 degrees forward.
Tween Rotate(Transform& transform, Vector3 degrees, float duration, Space space = Space::World);

} // namespace Tweens

} // namespace engine
