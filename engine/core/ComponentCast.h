#pragma once
// ComponentCast<T>(component): the component as a T, or null, as dynamic_cast answers, without paying for
// a dynamic_cast on every question. Whether a component of one type is a T never changes, so the answer
// is worked out once per pair of types and remembered in the component's kind (a record per component
// type, set by AddComponent). The UI layout, the pointer's ray cast and the scene queries ask this of
// every component they pass, every frame; a failed dynamic_cast walks the whole class hierarchy.
// A component without a kind (one the engine adopted from elsewhere) is asked by dynamic_cast itself.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

// The remembered answers for one component type, by asked type. Answers may be filled from any thread:
// each is one atomic byte, and two threads working one out at once write the same value.
class ComponentKind {
public:
    // Asked types beyond this many (there are a few dozen) are answered by dynamic_cast every time.
    static constexpr std::size_t MAX_ASKED_TYPES = 256;
    enum Answer : std::int8_t { Unknown = 0, Is = 1, IsNot = -1 };

    Answer Known(std::size_t asked) const { return Answer(_answers[asked].load(std::memory_order_relaxed)); }
    void Remember(std::size_t asked, bool is) const {
        _answers[asked].store(is ? Is : IsNot, std::memory_order_relaxed);
    }

private:
    mutable std::atomic<std::int8_t> _answers[MAX_ASKED_TYPES] = {};
};

// The kind of components whose own type is T.
template <class T> const ComponentKind& KindOf() {
    static const ComponentKind kind;
    return kind;
}

std::size_t NextAskedType();
// A small number for each type a component is asked to be.
template <class T> std::size_t AskedType() {
    static const std::size_t id = NextAskedType();
    return id;
}

inline const ComponentKind* KindOfComponent(const Component& component) {
    return component._kind;
}

} // namespace detail

template <class T> T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    const detail::ComponentKind* kind = detail::KindOfComponent(*component);
    const std::size_t asked = detail::AskedType<T>();
    if (!kind || asked >= detail::ComponentKind::MAX_ASKED_TYPES) return dynamic_cast<T*>(component);
    switch (kind->Known(asked)) {
    case detail::ComponentKind::IsNot:
        return nullptr;
    case detail::ComponentKind::Is:
        // A component type reaches Component along one path unless T is an interface beside it.
        if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(component); })
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    case detail::ComponentKind::Unknown:
        break;
    }
    T* cast = dynamic_cast<T*>(component);
    kind->Remember(asked, cast != nullptr);
    return cast;
}

} // namespace engine
