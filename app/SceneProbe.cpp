/*
 * Finds the active objects of the current scene and where each one is on the screen. ActiveObjects
 * first collects the UI elements into a map, then walks the scene and joins the two by object
 * pointer; an object that is no UI element falls back to its sprite, projected through the camera
 * picked by ScreenCameraFor. ScreenRect makes the same choice for a single object.
 */
#include "app/SceneProbe.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"

namespace SceneProbe {

namespace {

// The camera that draws a layer on the screen last (highest depth; ties to the later one in scene order).
const engine::Camera* ScreenCameraFor(int layer) {
    const engine::Camera* found = nullptr;
    for (const engine::Camera* camera : engine::Scene::Current().FindObjectsOfType<engine::Camera>()) {
        // A camera with a target texture draws into that texture and not on the screen, so it is
        // passed over.
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture() || !camera->DrawsLayer(layer)) continue;
        // The >= lets a later camera win a tie: with depths 0, 1, 1 the third is chosen.
        if (!found || camera->Depth() >= found->Depth()) found = camera;
    }
    return found;
}

std::optional<engine::Rect> SpriteScreenRect(const engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->Enabled() || !renderer->GetSprite()) return std::nullopt;
    const engine::Camera* camera = ScreenCameraFor(object.Layer());
    if (!camera) return std::nullopt;
    engine::Rect world = renderer->WorldBounds(); // y up: (x, y) is the lower-left corner
    // The top edge in the world is y + height: a sprite at y 2 with height 3 uses 5 for the top
    // corner and 2 for the bottom one, because screen y runs downwards.
    engine::Vector3 topLeft = camera->WorldToScreenPoint({world.x, world.y + world.height});
    engine::Vector3 bottomRight = camera->WorldToScreenPoint({world.x + world.width, world.y});
    return engine::Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

} // namespace

std::vector<ObjectInfo> ActiveObjects() {
    std::unordered_map<const engine::GameObject*, engine::UIElementInfo> elements;
    engine::UIQuery::VisitElements([&](const engine::UIElementInfo& e) { elements.emplace(e.object, e); });

    std::vector<ObjectInfo> objects;
    engine::Scene::Current().ForEachObject([&](engine::GameObject& object) {
        ObjectInfo info{&object, object.Name(), object.Path(), std::nullopt, std::nullopt};
        if (auto it = elements.find(&object); it != elements.end()) {
            info.rect = it->second.screenRect;
            // A disabled Text draws nothing, so it shows no text.
            if (it->second.text && object.GetComponent<engine::Text>()->Enabled())
                info.text = *it->second.text;
        } else {
            info.rect = SpriteScreenRect(object);
        }
        objects.push_back(std::move(info));
    });
    return objects;
}

std::optional<engine::Rect> ScreenRect(engine::GameObject& object) {
    if (auto rect = engine::UIQuery::ScreenRectOf(object)) return rect;
    return SpriteScreenRect(object);
}

bool ScrollIntoView(engine::GameObject& object) {
    return engine::UIQuery::ScrollIntoView(object);
}

} // namespace SceneProbe
