#include "engine/core/Template.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent) const {
    if (!_build) return nullptr;
    Scene& scene = Scene::Current();
    Ref<GameObject> root;
    {
        Scene::LifecycleHold hold(scene);
        GameObject* object = GameObject::Create(_name, parent);
        root = object->AsRef();
        _build(*object);
        if (!_active) object->SetActive(false);
    } // Awake and OnEnable of the whole tree run here
    return root.Get();
}

} // namespace engine
