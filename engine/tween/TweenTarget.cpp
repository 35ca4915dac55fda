/*
 * Ties a tween to a scene object in two ways, both fixed at construction: an address used to
 * compare targets, and a typed handle that tells whether the object still exists. IsAlive asks the
 * handle that matches the kind.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class T> const void* KeyOf(const Ref<T>& ref) {
    // The pointer from lock is a temporary, so the key keeps the address without keeping the
    // object alive.
    return ref.Weak().lock().get();
}
} // namespace

TweenTarget::TweenTarget(const Ref<GameObject>& object)
    : _kind(Kind::Object), _key(KeyOf(object)), _object(object) {}
TweenTarget::TweenTarget(const Ref<Component>& component)
    : _kind(Kind::Component), _key(KeyOf(component)), _component(component) {}
TweenTarget::TweenTarget(const Ref<Transform>& transform)
    : _kind(Kind::Transform), _key(KeyOf(transform)), _transform(transform) {}
TweenTarget::TweenTarget(GameObject& object) : TweenTarget(object.AsRef()) {}
TweenTarget::TweenTarget(Component& component) : TweenTarget(component.AsRef()) {}
TweenTarget::TweenTarget(Transform& transform) : TweenTarget(transform.AsRef()) {}

bool TweenTarget::IsAlive() const {
    switch (_kind) {
    case Kind::None:
        return false;
    case Kind::Object:
        return static_cast<bool>(_object);
    case Kind::Component:
        return static_cast<bool>(_component);
    case Kind::Transform:
        return static_cast<bool>(_transform);
    }
    return false;
}

} // namespace engine
