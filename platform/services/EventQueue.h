#pragma once
// The events a simulated SDK holds for the frame loop. The SDK's component posts them and delivers them
// from its Update, in the order posted; what a delivered event posts waits for the next delivery, so no
// listener ever runs inside the call that caused it. Nothing is queued or delivered once the owner has been
// destroyed (its listeners may be going away with it). Main thread only.
#include <functional>
#include <vector>

namespace engine {
class Component;
}

namespace platform {

class EventQueue {
public:
    explicit EventQueue(const engine::Component& owner) : _owner(owner) {}

    void Post(std::function<void()> event);
    void Deliver();
    void Clear() { _pending.clear(); }

private:
    const engine::Component& _owner;
    std::vector<std::function<void()>> _pending;
};

} // namespace platform
