#pragma once
// Engine-internal: the state behind Scene and the lifecycle rules of Component.h, in one place.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/InvokeQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

struct Scene::Impl {
    explicit Impl(Scene& owner) : scene(owner), structureVersion(NextStructureVersion()) {}

    // Brings a component's handlers in line with its state: Awake and OnEnable when it has become
    // active and enabled (held back while a LifecycleHold is alive), OnDisable when it has stopped.
    void Refresh(Component& component);
    void RefreshObject(GameObject& object);
    // Recomputes active-in-hierarchy below object after its own flag or its parent changed, then
    // runs the handlers of every object whose state changed, parent first.
    void UpdateActivity(GameObject& object);
    void ReleaseHeld(); // the outermost hold ended

    // Destruction in two steps: the destroy call (handles answer none, routines and calls end,
    // singleton quit flags are set) and the removal (OnDisable, OnDestroy, out of the scene).
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void Remove(GameObject& object);
    void Remove(Component& component);
    // The entry points of Destroy and DestroyImmediate.
    static void RequestDestroy(GameObject& object, float delaySeconds);
    static void RequestDestroy(Component& component);
    static void DestroyNow(GameObject& object);
    void SweepRemoved();  // drops removed objects from the scene's list
    void FreeGraveyard(); // frees what was removed; only between passes

    void RebuildOrder(); // the scene-order list of components that the Start and Update passes walk
    void Touch() { structureVersion = NextStructureVersion(); }
    // Versions are never reused, by any scene of the process: one names one scene in one state.
    static std::uint64_t NextStructureVersion();

    Scene& scene;
    detail::RoutineScheduler routines;
    detail::InvokeQueue calls;

    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double due = 0;       // scaled time, for a delayed destroy
        bool delayed = false; // else at frame end
        bool done = false;
    };
    std::vector<PendingDestroy> pending;

    // What was removed stays allocated until the destruction pass, so raw pointers taken within a frame
    // (the pass lists, a handler's own `this`) stay valid even after DestroyImmediate.
    std::vector<std::shared_ptr<GameObject>> deadObjects;
    std::vector<std::shared_ptr<Component>> deadComponents;
    bool unswept = false;

    int holdDepth = 0;
    std::vector<std::weak_ptr<GameObject>> held; // objects with handlers waiting for the hold to end

    std::uint64_t structureVersion; // new whenever objects, components, parents, order or activity change
    std::uint64_t orderedVersion = 0;
    std::vector<Component*> ordered; // components of active objects, in scene order
    int walking = 0;                 // a pass is walking `ordered`: it is not rebuilt meanwhile
};

} // namespace engine
