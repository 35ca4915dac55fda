#pragma once
// Template: a factory that builds a fresh object tree (the engine's prefab). The build function fills a
// root object that Instantiate has already created and named after the template. Lifecycle handlers are
// held back while it runs, so every field it wires is set before any Awake.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(GameObject& root)> build)
        : _name(std::move(name)), _build(std::move(build)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_build); }

    // Whether copies are built active (the default). An inactive template builds inactive copies, which
    // wake when they are activated, as an inactive prefab's copies do.
    bool ActiveSelf() const { return _active; }
    void SetActive(bool active) { _active = active; }

    // Builds a copy at the origin of parent (or of the scene), active unless the template is inactive.
    // Returns null for an empty template.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The same, answering the root's component T (null when the root has none).
    template <class T> T* Instantiate(Transform* parent = nullptr) const {
        GameObject* root = Instantiate(parent);
        return root ? root->GetComponent<T>() : nullptr;
    }

private:
    std::string _name;
    std::function<void(GameObject& root)> _build;
    bool _active = true;
};

} // namespace engine
