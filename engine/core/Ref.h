#pragma once
// Ref<T>: a non-owning handle to a scene object, component or transform. It answers none (false, Get()
// == nullptr) once its target has been destroyed, so anything that outlives a frame (routines, tweens,
// callbacks, screen fields) holds a Ref and never a raw pointer.
#include <cassert>
#include <cstddef>
#include <memory>

namespace engine {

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
        return p;
    }
    T& operator*() const { return *operator->(); }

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
