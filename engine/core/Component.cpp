/*
 * Passes a component's routines, delayed calls and enable changes on to its scene, whose _impl
 * holds the running state. Each call hands over the component itself, so entries can be added or
 * cancelled per owner. Apart from GetTransform, which needs an owner, the methods that use the
 * owner check for a null one first.
 */
#include "engine/core/Component.h"

#include <atomic>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneImpl.h"
#include "engine/core/Time.h"

namespace engine {

// Hands out 0, 1, 2 and so on. Relaxed order is enough because only the uniqueness of the number
// matters.
std::size_t detail::NextAskedType() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored before this call, so Refresh sees the new value. A detached or destroyed
    // component only keeps the flag.
    if (_gameObject && !_destroyed) _gameObject->GetScene()._impl->Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return !_destroyed && _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("StartRoutine ignored: a component of \"" +
                          (_gameObject ? _gameObject->Name() : std::string("(detached)")) +
                          "\" is inactive, disabled or destroyed");
        // The empty handle tells the caller that nothing was started.
        return {};
    }
    return _gameObject->GetScene()._impl->routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (_gameObject) _gameObject->GetScene()._impl->routines.StopAll(*this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // Unlike StartRoutine, this does not ask for an active or enabled component.
    if (_destroyed || !_gameObject) return;
    // A negative or NaN delay fails the comparison and counts as 0: at time 12, a delay of 0.5 is
    // due at 12.5 and one of -3 at 12.
    const double due = Time::TimeSinceStart() + (delaySeconds > 0 ? delaySeconds : 0);
    _gameObject->GetScene()._impl->calls.Add(*this, std::move(name), due, 0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    if (_destroyed || !_gameObject) return;
    // Written as a negation so that NaN is refused too. Invoke passes 0 as its interval, so a
    // repeating call must not.
    if (!(repeatSeconds > 0)) {
        Debug::LogWarning("InvokeRepeating \"" + name + "\" ignored: the repeat interval must be positive");
        return;
    }
    const double due = Time::TimeSinceStart() + (delaySeconds > 0 ? delaySeconds : 0);
    _gameObject->GetScene()._impl->calls.Add(*this, std::move(name), due, repeatSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    if (_gameObject) _gameObject->GetScene()._impl->calls.Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (_gameObject) _gameObject->GetScene()._impl->calls.CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return _gameObject && _gameObject->GetScene()._impl->calls.IsInvoking(*this, name);
}

} // namespace engine
