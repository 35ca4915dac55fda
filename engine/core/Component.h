#pragma once
// Component: behaviour attached to a GameObject. The lifecycle contract, for every component:
//   Awake      once, when the component first exists on an object that is active in the hierarchy
//              (at AddComponent, or at the first activation of an inactive object). Inside
//              Template::Instantiate and Scene::LifecycleHold, Awake waits until the whole tree is built,
//              then runs parent before children, in component order.
//   OnEnable   right after Awake, and whenever the component becomes active and enabled again.
//   Start      once, before the first Update it takes part in (in the frame loop's Start pass).
//   Update     once a frame while active and enabled.
//   OnDisable  when it stops being active and enabled (own flag, object or an ancestor deactivated,
//              destruction). Its routines are stopped at that moment.
//   OnDestroy  once, when the component or its object is destroyed, if Awake ran.
//   OnApplicationFocus / OnApplicationPause  when the application gains or loses focus, is paused or
//              resumed, for active and enabled components.
// Delayed calls (Invoke) run on scaled time and are cancelled only by CancelInvoke or destruction; they
// run on inactive objects too. One made with no delay during Update runs in that frame's delayed-call
// pass; one made during the delayed-call pass waits for the next.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Scene;

namespace detail {
class ComponentKind;
const ComponentKind* KindOfComponent(const Component& component);
} // namespace detail

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // A handle to this component, typed as the caller wants (the cast is checked).
    template <class T = Component> Ref<T> AsRef() {
        return Ref<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

    // Routines. Starting one on an inactive or disabled component logs a warning and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by name on scaled time. A second Invoke of the same name adds another call.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                         std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke(); // every delayed call of this component
    bool IsInvoking(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend const detail::ComponentKind* detail::KindOfComponent(const Component& component);
    template <class, class> friend class SingletonBase;
    // Engine-internal: runs at the moment of the destroy call, before any handler (singleton quit flags).
    virtual void OnDestroyRequested() {}

    GameObject* _gameObject = nullptr; // the owner, which outlives its components
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not since
    bool _destroyed = false;
    bool _removed = false;                        // OnDisable/OnDestroy handled, detached from its object
    const detail::ComponentKind* _kind = nullptr; // its own type's, for ComponentCast; set by AddComponent
};

} // namespace engine
