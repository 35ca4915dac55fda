#include "engine/core/InvokeQueue.h"

#include <algorithm>

namespace engine::detail {

namespace {
constexpr double TIME_EPSILON = 1e-6; // as for timed routine waits
} // namespace

void InvokeQueue::Add(const Component& owner, std::string name, double dueTime, double repeatSeconds,
                      std::function<void()> call) {
    _calls.push_back({&owner, std::move(name), dueTime, repeatSeconds, _nextOrder++, std::move(call)});
}

void InvokeQueue::Cancel(const Component& owner, std::string_view name) {
    for (Call& c : _calls)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void InvokeQueue::CancelAll(const Component& owner) {
    for (Call& c : _calls)
        if (c.owner == &owner) c.cancelled = true;
}

bool InvokeQueue::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

void InvokeQueue::RunDue(double now) {
    if (_running) return;
    _running = true;
    // Calls made while this pass runs are appended past `count` and wait for the next pass.
    const std::size_t count = _calls.size();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < count; ++i)
        if (!_calls[i].cancelled && now + TIME_EPSILON >= _calls[i].due) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return _calls[a].due != _calls[b].due ? _calls[a].due < _calls[b].due
                                              : _calls[a].order < _calls[b].order;
    });
    for (std::size_t index : due) {
        Call& entry = _calls[index];
        if (entry.cancelled) continue; // cancelled by an earlier call of this pass
        std::function<void()> call;
        if (entry.repeat > 0) {
            entry.due += entry.repeat;
            call = entry.call; // a copy: the call may add calls and move the vector
        } else {
            entry.cancelled = true;
            call = std::move(entry.call);
        }
        if (call) call();
    }
    std::erase_if(_calls, [](const Call& c) { return c.cancelled; });
    _running = false;
}

} // namespace engine::detail
