#include "platform/services/EventQueue.h"

#include <utility>

#include "engine/core/Component.h"

namespace platform {

void EventQueue::Post(std::function<void()> event) {
    if (_owner.IsDestroyed()) return; // it would never be delivered
    _pending.push_back(std::move(event));
}

void EventQueue::Deliver() {
    // Take the batch first: what its listeners post is delivered next time, never inside them.
    std::vector<std::function<void()>> batch = std::exchange(_pending, {});
    for (auto& event : batch) {
        if (_owner.IsDestroyed()) return; // a listener destroyed the SDK's object
        event();
    }
}

} // namespace platform
