#pragma once
// LanguageEvent: the scene's registry of named events, each a list of parameterless listeners called in
// the order they were added. The language change ("change_lang") reaches every label through it.
// One LanguageEvent object belongs in the scene, created before anything registers or broadcasts.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LanguageEvent : public engine::Component {
public:
    using Listener = std::function<void()>;
    // Names one registration, for StopListening.
    using ListenerId = std::uint64_t;

    // The scene's registry: the cached one while it lives, else the first active LanguageEvent in the
    // scene (then cached). None, with the error line "There needs to be one active EventManger script
    // on a GameObject in your scene.", when the scene has none.
    static LanguageEvent* instance();

    // Adds listener to the event of eventName, creating the event on first use. Ignored (id 0) when the
    // scene has no registry.
    static ListenerId StartListening(const std::string& eventName, Listener listener);
    // Removes that registration. Nothing happens when no registry has been found yet (no error line).
    static void StopListening(const std::string& eventName, ListenerId listener);
    // Calls the event's listeners in registration order; an unknown name does nothing. A listener added
    // or removed by a listener takes effect from the next broadcast.
    static void TriggerEvent(const std::string& eventName);

private:
    struct Registration {
        ListenerId id;
        Listener call;
    };
    std::map<std::string, std::vector<Registration>, std::less<>> eventDictionary;
    static inline engine::Ref<LanguageEvent> languageEventManager;
    static inline ListenerId _lastId = 0;
};
