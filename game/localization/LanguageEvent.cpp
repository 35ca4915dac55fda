/*
 * Keeps named lists of callbacks in one scene object and runs them on request. Registering and
 * broadcasting go through instance(), which searches the scene only when the cached reference is
 * empty; removal reads the cache alone.
 */
#include "game/localization/LanguageEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

LanguageEvent* LanguageEvent::instance() {
    if (LanguageEvent* cached = languageEventManager.Get()) return cached;
    LanguageEvent* found =
        engine::Scene::HasCurrent() ? engine::Scene::Current().FindObjectOfType<LanguageEvent>() : nullptr;
    if (!found) {
        engine::Debug::LogError(
            "There needs to be one active EventManger script on a GameObject in your scene.");
        return nullptr;
    }
    languageEventManager = found->AsRef<LanguageEvent>();
    return found;
}

LanguageEvent::ListenerId LanguageEvent::StartListening(const std::string& eventName, Listener listener) {
    LanguageEvent* registry = instance();
    if (!registry) return 0;
    // Incrementing first makes 1 the lowest id, so 0 can mean "not registered".
    const ListenerId id = ++_lastId;
    registry->eventDictionary[eventName].push_back({id, std::move(listener)});
    return id;
}

void LanguageEvent::StopListening(const std::string& eventName, ListenerId listener) {
    // Language::OnDestroy calls this, when the registry may already be gone, so nothing is
    // searched for.
    LanguageEvent* registry = languageEventManager.Get();
    if (!registry) return;
    auto event = registry->eventDictionary.find(eventName);
    if (event == registry->eventDictionary.end()) return;
    // An id already removed, or 0, matches nothing, so repeating the call is harmless.
    std::erase_if(event->second, [listener](const Registration& r) { return r.id == listener; });
}

void LanguageEvent::TriggerEvent(const std::string& eventName) {
    LanguageEvent* registry = instance();
    if (!registry) return;
    auto event = registry->eventDictionary.find(eventName);
    if (event == registry->eventDictionary.end()) return;
    // A listener may register another label (one it activates) or destroy one: walk a copy.
    const std::vector<Registration> listeners = event->second;
    // The copy owns its callbacks, so one that unregisters itself is not destroyed while it runs.
    for (const Registration& registration : listeners)
        registration.call();
}
