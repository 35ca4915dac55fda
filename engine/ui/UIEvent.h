#pragma once
// UIEvent: a list of listeners a widget calls when something happens (a click, a new value). Listeners
// run in the order they were added. Invoke works on a copy, so a listener may add or remove listeners
// (or destroy the widget) while it runs; the change applies from the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine
