/*
 * Drives components through Awake, OnEnable, OnDisable and OnDestroy, and takes objects out of the
 * scene. Activity changes flow from UpdateActivity through RefreshObject to Refresh, which
 * compares a component's state with the handlers already called and runs the one that is due.
 * Destruction marks first, then removes, then SweepRemoved moves ownership from the scene's list
 * to the graveyard, where it stays until FreeGraveyard. Handlers can re-enter this code, so flags
 * are set before the handler they stand for and component lists are copied before handlers run.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneImpl.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
        CollectSubtree(child->GetGameObject(), out);
}

// Sibling indices from the root down: sorting by it gives scene order.
std::vector<int> SceneOrderKey(const GameObject& object) {
    std::vector<int> key;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        key.push_back(t->GetSiblingIndex());
    // The walk collects from the object up, so the third child of the second root collects 2, 1
    // and yields {1, 2}. Its parent's key {1} is a prefix of that and sorts first, which puts
    // parents before children.
    std::reverse(key.begin(), key.end());
    return key;
}
} // namespace

void Scene::Impl::Refresh(Component& c) {
    if (c._destroyed || !c._gameObject) return;
    GameObject& object = *c._gameObject;
    const bool wantsAwake = object._activeInHierarchy && !c._awoken;
    const bool wantsEnable = object._activeInHierarchy && c._enabled && !c._enabledCalled;
    // Only Awake and OnEnable wait; an OnDisable that is due runs even under a hold.
    if ((wantsAwake || wantsEnable) && holdDepth > 0) {
        // Comparing with the last entry catches several components of one object refreshed in a
        // row. An object held again later is entered twice, and ReleaseHeld skips the repeat.
        if (held.empty() || held.back().lock().get() != &object) held.push_back(object.weak_from_this());
        return;
    }
    if (wantsAwake) {
        // Set before the call, so a nested Refresh from inside Awake cannot run it again. If that
        // nested call already ran OnEnable, the later test of _enabledCalled sees it.
        c._awoken = true;
        c.Awake();
        if (c._destroyed) return;
    }
    // Read again: Awake may have changed the object or the component.
    const bool wanted = object._activeInHierarchy && c._enabled && c._awoken;
    if (wanted && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
    } else if (!wanted && c._enabledCalled) {
        c._enabledCalled = false;
        routines.StopAll(c);
        c.OnDisable();
    }
}

void Scene::Impl::RefreshObject(GameObject& object) {
    // A copy: handlers may add or destroy components of this very object.
    const std::vector<std::shared_ptr<Component>> components = object._components;
    for (const auto& c : components) {
        if (object._removed) return;
        Refresh(*c);
    }
}

void Scene::Impl::UpdateActivity(GameObject& object) {
    // Raw pointers are enough here: an object that a handler removes stays allocated in
    // deadObjects until FreeGraveyard.
    std::vector<GameObject*> changed;
    auto recompute = [&changed](auto& self, GameObject& go, bool parentActive) -> void {
        const bool active = go._activeSelf && parentActive;
        if (active == go._activeInHierarchy) return; // nothing below changes either
        go._activeInHierarchy = active;
        changed.push_back(&go);
        for (Transform* child : go._transform.Children())
            self(self, child->GetGameObject(), active);
    };
    const Transform* parent = object._transform.Parent();
    // A root counts as having an active parent, so its own flag alone decides.
    recompute(recompute, object, parent ? parent->GetGameObject()._activeInHierarchy : true);
    if (changed.empty()) return;
    Touch();
    // Every flag is set before any handler runs, so a parent's OnEnable sees its children active.
    for (GameObject* go : changed)
        if (!go->_destroyed) RefreshObject(*go);
}

// holdDepth must already be 0 here, or Refresh would put the waiting objects straight back into
// held.
void Scene::Impl::ReleaseHeld() {
    std::vector<std::weak_ptr<GameObject>> waiting = std::move(held);
    held.clear();
    std::vector<std::pair<std::vector<int>, std::shared_ptr<GameObject>>> order;
    for (auto& weak : waiting)
        if (auto object = weak.lock(); object && !object->_destroyed)
            order.emplace_back(SceneOrderKey(*object), object);
    // Two entries of one object carry the same key, so sorting puts them side by side, which the
    // check against previous relies on.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const GameObject* previous = nullptr;
    for (auto& [key, object] : order) {
        if (object.get() == previous) continue; // held more than once
        previous = object.get();
        if (!object->_destroyed) RefreshObject(*object);
    }
}

// OnDisable and OnDestroy do not run here; they wait for Remove. Repeated calls return at once, so
// OnDestroyRequested, where a singleton sets its quit flag, runs once per component.
void Scene::Impl::MarkDestroyed(Component& c) {
    if (c._destroyed) return;
    c._destroyed = true;
    c.OnDestroyRequested();
    routines.StopAll(c);
    calls.CancelAll(c);
}

// Children are walked even when the object itself is already marked, so a repeated call, as Remove
// makes after each round of handlers, catches children attached since.
void Scene::Impl::MarkDestroyed(GameObject& object) {
    if (!object._destroyed) {
        object._destroyed = true;
        const std::vector<std::shared_ptr<Component>> components = object._components;
        for (const auto& c : components)
            MarkDestroyed(*c);
    }
    // By index: a frame being destroyed above may have added children.
    for (std::size_t i = 0; i < object._transform._children.size(); ++i)
        MarkDestroyed(object._transform._children[i]->GetGameObject());
}

void Scene::Impl::Remove(Component& c) {
    if (c._removed) return;
    c._removed = true;
    if (c._enabledCalled) {
        c._enabledCalled = false;
        routines.StopAll(c);
        c.OnDisable();
    }
    if (c._awoken) c.OnDestroy();
    if (GameObject* object = c._gameObject) {
        auto& list = object->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // The graveyard takes its share of ownership before the erase, so c outlives its place
            // in the list.
            deadComponents.push_back(*it);
            list.erase(it);
        }
    }
    Touch();
}

void Scene::Impl::Remove(GameObject& root) {
    if (root._removed) return;
    MarkDestroyed(root);
    // Handlers may add children to objects that are going away; go round until none is left unhandled.
    std::vector<GameObject*> subtree;
    for (;;) {
        subtree.clear();
        CollectSubtree(root, subtree);
        std::vector<GameObject*> fresh;
        for (GameObject* go : subtree)
            if (!go->_removed) fresh.push_back(go);
        if (fresh.empty()) break;
        // The whole round is flagged before any handler runs, and every OnDisable of the round
        // comes before its first OnDestroy. A child attached by one of these handlers has no flag
        // yet, so it turns up as fresh in the next round.
        for (GameObject* go : fresh)
            go->_removed = true;
        for (GameObject* go : fresh) {
            const std::vector<std::shared_ptr<Component>> components = go->_components;
            for (const auto& c : components)
                if (c->_enabledCalled) {
                    c->_enabledCalled = false;
                    routines.StopAll(*c);
                    c->OnDisable();
                }
        }
        for (GameObject* go : fresh) {
            const std::vector<std::shared_ptr<Component>> components = go->_components;
            for (const auto& c : components) {
                if (c->_removed) continue;
                c->_removed = true;
                if (c->_awoken) c->OnDestroy();
            }
        }
        MarkDestroyed(root);
    }
    // Only the root is unlinked. The objects below keep their parent links and are found by
    // SweepRemoved through _removed.
    Transform& t = root._transform;
    auto& siblings = t._parent ? t._parent->_children : scene._roots;
    if (auto it = std::find(siblings.begin(), siblings.end(), &t); it != siblings.end()) siblings.erase(it);
    t._parent = nullptr;
    unswept = true;
    Touch();
}

void Scene::Impl::RequestDestroy(GameObject& object, float delaySeconds) {
    if (object._destroyed) return;
    Impl& impl = *object._scene->_impl;
    // A delayed object is not marked yet and stays fully alive. Requested at 12.0 s with a delay
    // of 1.5, it falls due at 13.5 in scaled time, so it comes no closer while the time scale is
    // 0.
    if (delaySeconds > 0) {
        impl.pending.push_back({object.weak_from_this(), {}, Time::TimeSinceStart() + delaySeconds, true});
        return;
    }
    impl.MarkDestroyed(object);
    impl.pending.push_back({object.weak_from_this(), {}, 0, false});
}

void Scene::Impl::RequestDestroy(Component& component) {
    if (component._destroyed || !component._gameObject) return;
    Impl& impl = *component._gameObject->_scene->_impl;
    impl.MarkDestroyed(component);
    impl.pending.push_back({{}, component.weak_from_this(), 0, false});
}

void Scene::Impl::DestroyNow(GameObject& object) {
    // Tests _removed, not _destroyed, so an object already marked by RequestDestroy can still be
    // taken out at once.
    if (object._removed) return;
    Impl& impl = *object._scene->_impl;
    impl.MarkDestroyed(object);
    impl.Remove(object);
    impl.SweepRemoved();
}

void Scene::Impl::SweepRemoved() {
    if (!unswept) return;
    unswept = false;
    std::erase_if(scene._objects, [this](const std::shared_ptr<GameObject>& object) {
        if (!object->_removed) return false;
        // Shared with the graveyard before erase_if drops the scene's own pointer, so nothing is
        // freed during the sweep.
        deadObjects.push_back(object);
        return true;
    });
}

void Scene::Impl::FreeGraveyard() {
    if (deadObjects.empty() && deadComponents.empty()) return;
    // `ordered` may point into what is freed here.
    ordered.clear();
    orderedVersion = 0;
    // Freed from locals, so whatever a destructor might add to the member lists is kept for the
    // next call.
    auto objects = std::move(deadObjects);
    auto components = std::move(deadComponents);
    deadObjects.clear();
    deadComponents.clear();
    components.clear();
    objects.clear();
}

void Scene::Impl::RebuildOrder() {
    // While a pass is walking, the old list stands even if the structure has changed; the first
    // call after walking is back at 0 catches up.
    if (walking > 0 || orderedVersion == structureVersion) return;
    ordered.clear();
    auto visit = [this](auto& self, GameObject& go) -> void {
        if (!go._activeInHierarchy || go._destroyed) return;
        // Disabled components are listed too, because enabled flags do not move structureVersion;
        // being in the list does not mean being enabled.
        for (const auto& c : go._components)
            if (!c->_destroyed) ordered.push_back(c.get());
        for (Transform* child : go._transform.Children())
            self(self, child->GetGameObject());
    };
    for (Transform* root : scene._roots)
        visit(visit, root->GetGameObject());
    orderedVersion = structureVersion;
}

} // namespace engine
