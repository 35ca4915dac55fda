#pragma once
// TweenTarget: the scene object a tween works on, held as a handle. A tween whose target has been
// destroyed stops at its next step, quietly: no further value, no completion action. Targets also name
// tweens for Tweens::Kill and Tweens::IsTweening; a GameObject, one of its components and its transform
// are three different targets.
#include "engine/core/Ref.h"
#include <concepts>

namespace engine {

class GameObject;
class Component;
class Transform;

class TweenTarget {
public:
    TweenTarget() = default; // no target: the tween lives until it ends or is killed
    TweenTarget(const Ref<GameObject>& object);
    TweenTarget(const Ref<Component>& component);
    TweenTarget(const Ref<Transform>& transform);
    template <class T>
    requires(std::derived_from<T, Component> && !std::same_as<T, Component>)
        TweenTarget(const Ref<T>& component)
        : TweenTarget(Ref<Component>(component)) {}
    TweenTarget(GameObject& object);
    TweenTarget(Component& component);
    TweenTarget(Transform& transform);

    bool IsSet() const { return _kind != Kind::None; }
    // False once the target is destroyed (and for no target).
    bool IsAlive() const;
    // The same target: same kind and same object (an unset target equals only another unset one).
    bool operator==(const TweenTarget& other) const { return _kind == other._kind && _key == other._key; }

private:
    enum class Kind { None, Object, Component, Transform };
    Kind _kind = Kind::None;
    const void* _key = nullptr; // identity only; never dereferenced
    // Exactly the one of these that matches _kind is set.
    Ref<GameObject> _object;
    Ref<Component> _component;
    Ref<Transform> _transform;
};

} // namespace engine
