#pragma once
// Scene: owns every GameObject, runs the frame (through its FrameLoop) and answers scene queries.
// Constructing a Scene makes it the current one and resets the run state of every module (ProcessState:
// input, presses, tweens, overlays, pictures, time, singleton caches and quit flags...), so a restarted
// game starts as a fresh run. Only one scene is current at a time.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene(); // destroys every object (OnDisable, OnDestroy), then stops being current
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Asserts that a scene exists. With none, release builds answer CurrentOrStandIn's stand-in.
    static Scene& Current();
    // The current scene; with none, after one error line, the inert scene of the Ref stand-ins (Ref.h):
    // objects made there are real but never run a frame, and no query finds anything of the game.
    static Scene& CurrentOrStandIn();
    static bool HasCurrent();

    FrameLoop& Loop() { return _loop; }

    // Root objects in scene order; each root's subtree follows in sibling order.
    const std::vector<Transform*>& Roots() const { return _roots; }
    // Depth first over every object in scene order; inactive subtrees are skipped unless asked for.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = false) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObjectUntil(includeInactive, [&](GameObject& go) {
            if (T* t = go.GetComponent<T>(); t && (includeInactive || t->Enabled())) found = t;
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObjectUntil(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>())
                found.push_back(t);
            return true;
        });
        return found;
    }
    // First active object whose name, or whose path ending, equals nameOrPath.
    GameObject* Find(std::string_view nameOrPath) const;

    // Application events, forwarded to active and enabled components in scene order.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    // While a hold is alive, Awake and OnEnable of new components wait; they run, in scene order, when
    // the outermost hold ends. The layout builds the whole scene under one, as templates do.
    class LifecycleHold {
    public:
        explicit LifecycleHold(Scene& scene);
        ~LifecycleHold();
        LifecycleHold(const LifecycleHold&) = delete;
        LifecycleHold& operator=(const LifecycleHold&) = delete;

    private:
        Scene& _scene;
    };

    // Frame passes, called by FrameLoop::RunFrame in its documented order.
    void RunStartPass();
    void RunUpdatePass();
    void RunRoutinePass();
    void RunDelayedCallPass();
    void RunDestructionPass();
    void RunEndOfFramePass();

    std::size_t ObjectCount() const { return _objects.size(); }
    // Changes, to a value no scene of the process has had, whenever objects are made or removed,
    // components added or removed, parents or sibling order changed, or an object's activity in the
    // hierarchy changes; so an answer worked out from those alone holds while it is the same. Enabled
    // flags and every other property are not covered.
    std::uint64_t StructureVersion() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend void Destroy(GameObject* object, float delaySeconds);
    friend void Destroy(Component* component);
    friend void DestroyImmediate(GameObject* object);
    friend struct detail::Inert;
    struct InertTag {};
    explicit Scene(InertTag); // neither current nor a new run
    bool ForEachObjectUntil(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    struct Impl; // routines, delayed calls, pending destruction, held lifecycle calls
    std::unique_ptr<Impl> _impl;
    FrameLoop _loop;
    std::vector<std::shared_ptr<GameObject>> _objects; // ownership; order is creation order
    std::vector<Transform*> _roots;
};

} // namespace engine
