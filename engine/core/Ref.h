#pragma once
// Ref<T>: a non-owning handle to a scene object, component or transform. It answers none (false, Get()
// == nullptr) once its target has been destroyed, so anything that outlives a frame (routines, tweens,
// callbacks, screen fields) holds a Ref and never a raw pointer.
//
// Dereferencing a Ref whose target is gone (->, *) is a programmer mistake: it asserts in debug builds.
// Release builds degrade instead of crashing: after one error line per type, the call goes to a stand-in
// of that type (OrStandIn). Stand-ins belong to an inert scene that is never current and never runs a
// frame: the stand-in GameObject is destroyed from birth, and each stand-in component is a
// default-made T attached to it. What the engine does to a destroyed object is nothing (no handlers,
// routines, delayed calls, tweens or parenting; see GameObject.h), so a call lands on an object that
// exists and reaches no real scene. Its answers are the defaults of a fresh T. So that no dereference can
// crash, -> and * compile only for a T that can have a stand-in: GameObject, Transform or a concrete,
// default-constructible component; other targets are read with Get() and checked.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

namespace detail {
// The inert scene's stand-ins (engine/core/Inert.cpp).
struct Inert {
    static Scene& InertScene(); // never current, never runs a frame
    static GameObject& Object();
    static Transform& ObjectTransform();
    static void Adopt(std::shared_ptr<Component> component); // attached to Object(): destroyed, no handlers
    static void ReportDeadRef(const char* mangledTypeName);  // one error line per type
};

template <class T> T* StandIn() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &Inert::Object();
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &Inert::ObjectTransform();
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        static T* const standIn = [] {
            auto made = std::make_shared<T>();
            T* raw = made.get();
            Inert::Adopt(std::move(made));
            return raw;
        }();
        return standIn;
    } else {
        static_assert(sizeof(T) == 0, "Ref<T>::operator-> needs a stand-in of T for release builds: hold the "
                                      "target as GameObject, Transform or a concrete, default-constructible "
                                      "component type, or use Get() and check it");
    }
}
} // namespace detail

// Anything a Ref can point at exposes IsDestroyed(): destruction marks the target before it is released.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> target) : _target(std::move(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _target(other.Weak()) {}

    [[nodiscard]] T* Get() const {
        auto locked = _target.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get(); // the scene keeps the target alive for as long as it is not destroyed
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing a Ref whose target is gone");
        return p ? p : OrStandIn();
    }
    T& operator*() const { return *operator->(); }

    // The target, or when it is gone the stand-in of T (see above), after the error line.
    [[nodiscard]] T* OrStandIn() const {
        if (T* p = Get()) return p;
        detail::Inert::ReportDeadRef(typeid(T).name());
        return detail::StandIn<T>();
    }

    // Identity: two Refs are equal when they were made for the same target (alive or not);
    // a Ref to a destroyed target also equals nullptr.
    bool operator==(const Ref& o) const {
        return !_target.owner_before(o._target) && !o._target.owner_before(_target);
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    template <class U> Ref<U> As() const {
        auto locked = _target.lock();
        return Ref<U>(std::weak_ptr<U>(std::dynamic_pointer_cast<U>(locked)));
    }
    const std::weak_ptr<T>& Weak() const { return _target; }
    void Reset() { _target.reset(); }

private:
    std::weak_ptr<T> _target;
};

} // namespace engine
