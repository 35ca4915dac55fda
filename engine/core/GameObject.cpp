/*
 * Creates scene objects, attaches components to them and walks their tree, while the scene's Impl
 * does the work that concerns the whole scene. A new object is owned by the scene's list and
 * starts as a root before it is moved under a parent. Changes of activity, newly attached
 * components and destruction requests are all handed to Impl.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneImpl.h"
#include "engine/core/Time.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = Scene::Current();
    auto object = std::make_shared<GameObject>(scene, std::move(name));
    scene._objects.push_back(object);
    scene._roots.push_back(&object->_transform);
    scene._impl->Touch();
    if (parent) {
        object->_transform.SetParent(parent, false);
        // Asked for under a parent already removed: made, but gone at frame end rather than left at the root.
        if (object->_transform.Parent() != parent) Destroy(object.get());
    }
    return object.get();
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return Scene::HasCurrent() ? Scene::Current().Find(nameOrPath) : nullptr;
}

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
    std::string path = _name;
    // Built from the leaf upwards: "Leaf", then "Child/Leaf", then "Root/Child/Leaf".
    for (const Transform* t = _transform.Parent(); t; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

bool GameObject::ActiveInHierarchy() const {
    return _activeInHierarchy;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // An object already removed from the scene only records the flag; its hierarchy state is left
    // as it was.
    if (!_removed) _scene->_impl->UpdateActivity(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // The reference outlives the move below, since the component itself stays where it is and only
    // its owner changes.
    Component& c = *component;
    c._gameObject = this;
    _components.push_back(std::move(component));
    Scene::Impl& impl = *_scene->_impl;
    impl.Touch();
    if (_destroyed) {
        c._destroyed = true; // added to an object on its way out: goes with it, no handlers
        return;
    }
    impl.Refresh(c);
}

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // A skipped branch answers true, so the walk goes on with its siblings; false is kept for a
    // visitor that wants the whole walk to end.
    if (_destroyed || (!includeInactive && !_activeInHierarchy)) return true;
    if (!visit(*this)) return false;
    for (const Transform* child : _transform.Children())
        if (!child->GetGameObject().VisitTree(includeInactive, visit)) return false;
    return true;
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Scene::Impl::RequestDestroy(*object, delaySeconds);
}

void Destroy(Component* component) {
    if (component) Scene::Impl::RequestDestroy(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Scene::Impl::DestroyNow(*object);
}

} // namespace engine
