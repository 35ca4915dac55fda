#pragma once
// Scene singletons: the way the game reaches each long-lived controller.
//   Instance()  1. none once an object of type T has been destroyed in this run (the quit flag);
//               2. else the cached instance while it is alive;
//               3. else the first T on an active object in the scene (enabled or not), cached;
//               4. else a new object named after T's short type name with a T added, cached.
//   Exists()    an instance is cached and alive.
//   Reset()     forgets the cached instance; the quit flag stays.
// A new Scene clears every cache and quit flag (a run stage of ProcessState). Singleton and KV_Singleton keep
// separate caches even for the same T.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

namespace detail {
// "Vestiary::ColorPicker" -> "ColorPicker".
std::string ShortTypeName(const char* mangledName);
} // namespace detail

template <class T, class Family> class SingletonBase : public Component {
public:
    static T* Instance() {
        if (_isQuit) return nullptr;
        if (T* cached = instance.Get()) return cached;
        if (!Scene::HasCurrent()) return nullptr;
        // Only inactive objects are passed over: a disabled controller on an active object is still the
        // scene's one, and making a second would split the game's state between them.
        const std::vector<T*> placed = Scene::Current().template FindObjectsOfType<T>();
        T* found = placed.empty() ? nullptr : placed.front();
        if (!found) {
            GameObject* go = GameObject::Create(detail::ShortTypeName(typeid(T).name()));
            found = go->AddComponent<T>();
        }
        instance = found->template AsRef<T>();
        return found;
    }
    static bool Exists() { return static_cast<bool>(instance); }
    static void Reset() { instance.Reset(); }
    static bool IsQuit() { return _isQuit; }

protected:
    SingletonBase() {
        [[maybe_unused]] static const bool registered =
            ProcessState::Register(ResetStage::Singletons, &ClearRun);
    }

private:
    void OnDestroyRequested() override { _isQuit = true; }
    static void ClearRun() {
        instance.Reset();
        _isQuit = false;
    }
    static inline Ref<T> instance;
    static inline bool _isQuit = false;
};

struct GameSingletonFamily {};
struct KVSingletonFamily {};

template <class T> class Singleton : public SingletonBase<T, GameSingletonFamily> {};
template <class T> class KV_Singleton : public SingletonBase<T, KVSingletonFamily> {};

} // namespace engine
