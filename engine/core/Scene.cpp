/*
 * Carries a scene from becoming current, through the passes of a frame, to its teardown. The start
 * and update passes walk one ordered component list, while routines and delayed calls go to their
 * own schedulers. Destroying an object marks it, then removes it; the sweep and the freeing of the
 * graveyard wait until the loop over the doomed objects is done. Handlers may change the scene
 * meanwhile, so several loops work on copies or by index, and flags are read again just before a
 * call.
 */
#include "engine/core/Scene.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneImpl.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Scene* g_current = nullptr;
Scene* g_previous = nullptr; // a scene made while another was current hands it back when it ends

// Compares from the last segment upwards: for "A/B" the object must be named B and its parent A.
// With absolute set, A must also be a root, which shows as a null parent after the loop.
bool NameMatches(const GameObject& object, const std::vector<std::string_view>& segments, bool absolute) {
    const Transform* t = &object.GetTransform();
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!t || t->GetGameObject().Name() != *it) return false;
        t = t->Parent();
    }
    return !absolute || t == nullptr;
}
} // namespace

// The scene is already current when the run stages are reset, so a reset that asks for the current
// scene gets this one, still empty.
Scene::Scene() : _impl(std::make_unique<Impl>(*this)) {
    g_previous = g_current;
    g_current = this;
    ProcessState::ResetRun();
}

Scene::~Scene() {
    // Every object goes as a frame-end destruction would, in scene order. Handlers may create objects
    // while this runs; the bound keeps a handler that always does from looping forever.
    for (int round = 0; round < 64 && !_roots.empty(); ++round) {
        const std::vector<Transform*> roots = _roots;
        for (Transform* root : roots) {
            GameObject& object = root->GetGameObject();
            if (object._removed) continue;
            _impl->MarkDestroyed(object);
            _impl->Remove(object);
        }
        _impl->SweepRemoved();
    }
    if (!_roots.empty()) Debug::LogError("Scene teardown: objects kept being created while the scene ended");
    // Stopping a routine destroys its frame and runs the destructors of its locals, so this comes
    // before the objects are let go.
    _impl->routines.Clear();
    _impl->calls.Clear();
    _impl->pending.clear();
    _impl->FreeGraveyard();
    _roots.clear();
    _objects.clear();
    if (g_current == this) g_current = g_previous;
    g_previous = nullptr;
}

// Leaves g_current alone and resets nothing, so the inert scene can be made in the middle of a run
// without disturbing it.
Scene::Scene(InertTag) : _impl(std::make_unique<Impl>(*this)) {}

Scene& Scene::Current() {
    assert(g_current && "no scene is current: construct an engine::Scene first");
    return CurrentOrStandIn();
}

Scene& Scene::CurrentOrStandIn() {
    if (g_current) return *g_current;
    static bool reported = false;
    if (!std::exchange(reported, true))
        Debug::LogError("Scene::Current: no scene is current; the call goes to an inert scene");
    return detail::Inert::InertScene();
}

bool Scene::HasCurrent() {
    return g_current != nullptr;
}

std::uint64_t Scene::StructureVersion() const {
    return _impl->structureVersion;
}

// One counter serves all scenes, so two scenes do not share a version number. Relaxed order is
// enough because only the uniqueness of the number matters, not the order of other memory.
std::uint64_t Scene::Impl::NextStructureVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Visits parents before children and answers false once visit has stopped the walk. A skipped
// object takes its whole subtree with it but answers true, so its siblings are still visited. The
// child lists are walked live: a visitor that changes the hierarchy belongs in ForEachObject.
bool Scene::ForEachObjectUntil(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    auto walk = [&](auto& self, GameObject& go) -> bool {
        if (go._destroyed || (!includeInactive && !go._activeInHierarchy)) return true;
        if (!visit(go)) return false;
        for (Transform* child : go._transform.Children())
            if (!self(self, child->GetGameObject())) return false;
        return true;
    };
    for (Transform* root : _roots)
        if (!walk(walk, root->GetGameObject())) return false;
    return true;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    // Listed first, so the visitor may create, move or destroy objects.
    std::vector<GameObject*> objects;
    ForEachObjectUntil(includeInactive, [&](GameObject& go) {
        objects.push_back(&go);
        return true;
    });
    for (GameObject* go : objects)
        if (!go->_destroyed) visit(*go);
}

// Gives the first match in walk order among active objects. "/A/B" yields the segments A and B
// with absolute set; a trailing slash adds no segment, and "" or "/" finds nothing.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    const bool absolute = nameOrPath.starts_with('/');
    if (absolute) nameOrPath.remove_prefix(1);
    std::vector<std::string_view> segments;
    while (!nameOrPath.empty()) {
        const std::size_t slash = nameOrPath.find('/');
        segments.push_back(nameOrPath.substr(0, slash));
        if (slash == std::string_view::npos) break;
        nameOrPath.remove_prefix(slash + 1);
    }
    if (segments.empty()) return nullptr;
    GameObject* found = nullptr;
    ForEachObjectUntil(false, [&](GameObject& go) {
        if (NameMatches(go, segments, absolute)) found = &go;
        return found == nullptr;
    });
    return found;
}

namespace {
// Listed before any handler runs: a handler may change the scene.
std::vector<std::shared_ptr<Component>> ListComponents(const Scene& scene) {
    // Shared ownership keeps each listed component alive until the last handler has returned, even
    // if an earlier one destroys it.
    std::vector<std::shared_ptr<Component>> listed;
    scene.ForEachObject([&](GameObject& go) {
        for (const auto& c : go.Components())
            listed.push_back(c);
    });
    return listed;
}
} // namespace

void Scene::SendApplicationFocus(bool hasFocus) {
    for (const auto& c : ListComponents(*this))
        if (!c->_destroyed && c->_enabledCalled) c->OnApplicationFocus(hasFocus);
}

void Scene::SendApplicationPause(bool paused) {
    for (const auto& c : ListComponents(*this))
        if (!c->_destroyed && c->_enabledCalled) c->OnApplicationPause(paused);
}

Scene::LifecycleHold::LifecycleHold(Scene& scene) : _scene(scene) {
    ++_scene._impl->holdDepth;
}

Scene::LifecycleHold::~LifecycleHold() {
    if (--_scene._impl->holdDepth == 0) _scene._impl->ReleaseHeld();
}

void Scene::RunStartPass() {
    _impl->RebuildOrder();
    ++_impl->walking;
    for (Component* c : _impl->ordered)
        if (!c->_destroyed && c->_enabledCalled && !c->_started) {
            // Set before the call, so a start pass reached from within Start does not start this
            // component twice.
            c->_started = true;
            c->Start();
        }
    --_impl->walking;
}

void Scene::RunUpdatePass() {
    _impl->RebuildOrder();
    ++_impl->walking;
    for (Component* c : _impl->ordered)
        if (!c->_destroyed && c->_enabledCalled && c->_started) c->Update();
    --_impl->walking;
}

void Scene::RunRoutinePass() {
    _impl->routines.RunDue();
}

void Scene::RunDelayedCallPass() {
    _impl->calls.RunDue(Time::TimeSinceStart());
}

void Scene::RunDestructionPass() {
    const double now = Time::TimeSinceStart();
    auto& pending = _impl->pending;
    // By index, re-reading the size: destructions requested by OnDisable/OnDestroy happen in this pass.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // The tolerance absorbs rounding: a destruction due at 2.0 already runs at 1.9999995.
        if (pending[i].done || (pending[i].delayed && now + 1e-6 < pending[i].due)) continue;
        pending[i].done = true;
        // Copied because handlers may append to pending and move its storage; done is set first so
        // the entry is not handled twice.
        const Impl::PendingDestroy entry = pending[i];
        if (auto object = entry.object.lock(); object && !object->_removed) {
            _impl->MarkDestroyed(*object);
            _impl->Remove(*object);
        }
        if (auto component = entry.component.lock()) _impl->Remove(*component);
    }
    std::erase_if(pending, [](const Impl::PendingDestroy& p) { return p.done; });
    _impl->SweepRemoved();
    _impl->FreeGraveyard();
}

// Each routine is visited once per pass, so one that awaits EndOfFrame again here resumes in the
// next end-of-frame pass.
void Scene::RunEndOfFramePass() {
    _impl->routines.RunEndOfFrame();
}

} // namespace engine
