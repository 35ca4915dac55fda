#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"

namespace engine::detail {

// The stand-ins are made once and never freed: a Ref may be dereferenced until the process ends, and
// freeing them at exit would run component destructors after the statics they may use are gone.
Scene& Inert::InertScene() {
    static Scene* const scene = new Scene(Scene::InertTag{});
    return *scene;
}

GameObject& Inert::Object() {
    static GameObject* const object = [] {
        Scene& scene = InertScene();
        auto made = std::make_shared<GameObject>(scene, "Inert");
        // Destroyed and out of the scene from birth, so the engine leaves it and what is added to it alone.
        made->_activeSelf = made->_activeInHierarchy = false;
        made->_destroyed = made->_removed = true;
        scene._objects.push_back(made);
        return made.get();
    }();
    return *object;
}

Transform& Inert::ObjectTransform() {
    return Object().GetTransform();
}

void Inert::Adopt(std::shared_ptr<Component> component) {
    Object().Attach(std::move(component));
}

void Inert::ReportDeadRef(const char* mangledTypeName) {
    static std::set<std::string> reported;
    const std::string type = ShortTypeName(mangledTypeName);
    if (reported.insert(type).second)
        Debug::LogError("Ref<" + type + ">: its target is gone; the call goes to an inert stand-in");
}

} // namespace engine::detail
