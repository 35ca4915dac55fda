#pragma once
// Engine-internal: the delayed calls (Invoke, InvokeRepeating) of one scene, on scaled time.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

namespace detail {

class InvokeQueue {
public:
    // repeatSeconds <= 0 makes a single call.
    void Add(const Component& owner, std::string name, double dueTime, double repeatSeconds,
             std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    // Runs every call due at now, in due-time order (ties in the order they were made).
    void RunDue(double now);
    void Clear() { _calls.clear(); }

private:
    struct Call {
        const Component* owner; // calls are cancelled when their owner is destroyed
        std::string name;
        double due;
        double repeat;
        std::uint64_t order;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Call> _calls;
    std::uint64_t _nextOrder = 0;
    bool _running = false;
};

} // namespace detail
} // namespace engine
