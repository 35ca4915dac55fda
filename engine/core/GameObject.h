#pragma once
// GameObject: a named scene object with an active flag, a layer, a Transform and owned components.
// Objects are owned by their Scene; everything else refers to them through Ref<GameObject> (or a raw
// pointer used within one call). Destroying an object destroys its children and components with it.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an active object in the current scene, optionally under a parent (local placement at the
    // origin, scale 1). The returned pointer stays valid until the object is destroyed.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Looks up an active object by name or by path ending ("Warning/OnClickOK") in scene order.
    static GameObject* Find(std::string_view nameOrPath);

    GameObject(Scene& scene, std::string name); // use Create
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "Root/Child/Leaf": the names from the scene root down to this object.
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    bool IsDestroyed() const { return _destroyed; }
    Ref<GameObject> AsRef() { return Ref<GameObject>(weak_from_this()); }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>,
                      "AddComponent<T>: T must derive from engine::Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->_kind = &detail::KindOf<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }
    // Depth first from this object, in sibling order; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>())
                found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend struct detail::Inert;
    void Attach(std::shared_ptr<Component> component);
    // Calls visit(object) depth first; stops descending the whole walk when visit returns false.
    bool VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Scene* _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _activeInHierarchy = true; // kept up to date by SetActive and SetParent
    bool _removed = false;          // handlers done, out of the scene, memory kept until frame end
    int _layer = 0;
    Transform _transform{*this};
    std::vector<std::shared_ptr<Component>> _components;
};

// Destruction. Destroy removes the object (or component) at the end of this frame, or after delay
// seconds of scaled time; DestroyImmediate removes it now. Handles answer none from the moment of the
// call (for a delayed Destroy, from the moment the delay runs out; until then the object lives on).
// From that moment the object's routines and delayed calls are gone and it takes no further Start or
// Update; OnDisable and OnDestroy run at the removal, parent before children. The memory of what was
// removed is kept until the frame's destruction pass, so a pointer taken within a frame stays valid
// (IsDestroyed answers true). Null targets are ignored.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);

// Named layers ("Model", "UI", ...). Unknown names are registered on first use; ids are stable within a run.
int LayerFromName(std::string_view name);
std::string_view LayerName(int layer);

} // namespace engine
