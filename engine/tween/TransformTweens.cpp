/*
 * Builds tweens of a transform's position, scale and rotation by giving Tween::To a getter and a
 * setter. The lambdas capture only the space and axis; the transform itself reaches them through
 * the target reference at each call, so no raw pointer is kept.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"

namespace engine::Tweens {

namespace {

// Returns a reference so that one helper serves both reading and writing; v must outlive it.
float& Coordinate(Vector3& v, Axis axis) {
    return axis == Axis::X ? v.x : (axis == Axis::Y ? v.y : v.z);
}

Vector3 PositionIn(const Transform& t, Space space) {
    return space == Space::World ? t.Position() : t.LocalPosition();
}

void SetPositionIn(Transform& t, Space space, Vector3 p) {
    if (space == Space::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

} // namespace

Tween Move(Transform& transform, Vector3 to, float duration, Space space) {
    return Tween::To(
        transform.AsRef(), [space](Transform& t) { return PositionIn(t, space); },
        [space](Transform& t, Vector3 p) { SetPositionIn(t, space, p); }, to, duration);
}

Tween MoveAxis(Transform& transform, Axis axis, float to, float duration, Space space) {
    return Tween::To(
        transform.AsRef(),
        [axis, space](Transform& t) {
            Vector3 p = PositionIn(t, space);
            return Coordinate(p, axis);
        },
        [axis, space](Transform& t, float value) {
            // The position is read afresh at each step, so an X tween and a Y tween can run
            // together without undoing each other's coordinate.
            Vector3 p = PositionIn(t, space);
            Coordinate(p, axis) = value;
            SetPositionIn(t, space, p);
        },
        to, duration);
}

Tween Scale(Transform& transform, Vector3 to, float duration) {
    return Tween::To(transform.AsRef(), &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Transform& transform, float to, float duration) {
    // Only the end value is uniform: a scale of (1, 2, 1) still starts from there and evens out on
    // the way.
    return Scale(transform, Vector3(to, to, to), duration);
}

Tween Rotate(Transform& transform, Vector3 degrees, float duration, Space space) {
    return Tween::To(
        transform.AsRef(),
        [space](Transform& t) { return space == Space::World ? t.EulerAngles() : t.LocalEulerAngles(); },
        [space](Transform& t, Vector3 e) {
            if (space == Space::World)
                t.SetEulerAngles(e);
            else
                t.SetLocalEulerAngles(e);
        },
        degrees, duration);
}

} // namespace engine::Tweens
