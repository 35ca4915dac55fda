/*
 * Finds the collider under a point and carries one pointer gesture from press to release. A press
 * searches the cameras, then the colliders each camera draws, and keeps the result in g_press.
 * Drag and release don't search again: they read g_press, so they depend on the press that came
 * before. It holds Refs, which are looked up again at each use because the objects may be
 * destroyed between events.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/physics/IPointerHandler.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

struct Press {
    Ref<GameObject> collider; // the object whose collider was pressed
    Ref<GameObject> handler;  // the object whose handlers get the gesture
    Ref<Camera> camera;
};
Press g_press;

[[maybe_unused]] const bool g_resetRegistered =
    ProcessState::Register(ResetStage::Physics, &Physics2D::Reset);

// Topmost of the colliders that overlap the point and pass the filter: highest sorting order, then last
// in scene order.
template <class Filter> PolygonCollider2D* Topmost(Vector2 worldPoint, Filter filter) {
    if (!Scene::HasCurrent()) return nullptr;
    PolygonCollider2D* best = nullptr;
    int bestOrder = 0;
    for (PolygonCollider2D* collider : Scene::Current().FindObjectsOfType<PolygonCollider2D>()) {
        if (!filter(*collider) || !collider->OverlapPoint(worldPoint)) continue;
        // Renderer() can't be null here: OverlapPoint has already returned false for a collider
        // without one, so the filter line must stay first.
        int order = collider->Renderer()->SortingOrder();
        // With >=, a later collider wins a tie: orders 2, 5, 5 pick the third.
        if (!best || order >= bestOrder) best = collider, bestOrder = order;
    }
    return best;
}

std::vector<Ref<Component>> HandlersOn(GameObject* object) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (!component->IsDestroyed() && dynamic_cast<IPointerHandler*>(component.get()))
            handlers.push_back(component->AsRef());
    return handlers;
}

// Starts at the pressed object itself and climbs through the parents; null when nothing up to the
// root has a handler.
GameObject* HandlerObject(GameObject& pressed) {
    for (Transform* t = &pressed.GetTransform(); t; t = t->Parent())
        if (!HandlersOn(&t->GetGameObject()).empty()) return &t->GetGameObject();
    return nullptr;
}

// Keeps using the camera of the press while it exists, so a drag stays in one world mapping.
// Camera::Main() stands in once it is gone, and without any camera the world position is the
// origin.
PointerEvent MakeEvent(Vector2 screenPoint) {
    Camera* camera = g_press.camera.Get();
    if (!camera) camera = Camera::Main();
    Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}) : Vector3{};
    world.z = 0;
    return {screenPoint, world};
}

// The event and the handler list are both made before the first call, so every handler gets the
// same positions even if one moves the camera. With no handler object the list is empty and
// nothing is sent.
template <class Call> void Send(Vector2 screenPoint, Call call) {
    PointerEvent event = MakeEvent(screenPoint);
    // Refs, because a handler may destroy its object or another handler mid-delivery.
    for (const Ref<Component>& handler : HandlersOn(g_press.handler.Get()))
        if (Component* c = handler.Get()) call(*dynamic_cast<IPointerHandler*>(c), event);
}

} // namespace

PolygonCollider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    return Topmost(worldPoint, [](const PolygonCollider2D&) { return true; });
}

PolygonCollider2D* Physics2D::ColliderAtScreenPoint(Vector2 screenPoint, Camera** cameraOut) {
    if (!Scene::HasCurrent()) return nullptr;
    std::vector<Camera*> cameras;
    for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && !camera->TargetTexture()) cameras.push_back(camera);
    // The camera drawn last is on top: search in reverse draw order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // The first camera with a hit ends the search, so camera order outranks sorting order. For
    // depths 0, 1, 1 the later of the two equal cameras is tried first.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        PolygonCollider2D* hit = Topmost(Vector2(world), [camera](const PolygonCollider2D& c) {
            return camera->DrawsLayer(c.GetGameObject().Layer());
        });
        if (hit) {
            if (cameraOut) *cameraOut = camera;
            return hit;
        }
    }
    return nullptr;
}

bool Physics2D::DeliverPress(Vector2 screenPoint) {
    // Cleared before the search, so a press that misses leaves no earlier object pressed.
    g_press = {};
    Camera* camera = nullptr;
    PolygonCollider2D* hit = ColliderAtScreenPoint(screenPoint, &camera);
    if (!hit) return false;
    GameObject& object = hit->GetGameObject();
    GameObject* handler = HandlerObject(object);
    // Stored before sending, since Send reads the handler and camera from here.
    g_press = {object.AsRef(), handler ? handler->AsRef() : Ref<GameObject>(), camera->AsRef<Camera>()};
    Send(screenPoint, [](IPointerHandler& h, const PointerEvent& e) { h.OnPointerDown(e); });
    return true;
}

void Physics2D::DeliverDrag(Vector2 screenPoint) {
    Send(screenPoint, [](IPointerHandler& h, const PointerEvent& e) { h.OnDrag(e); });
}

void Physics2D::DeliverRelease(Vector2 screenPoint) {
    Send(screenPoint, [](IPointerHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
    // Cleared only after sending, so PressedObject() can still answer inside OnPointerUp.
    g_press = {};
}

GameObject* Physics2D::PressedObject() {
    return g_press.collider.Get();
}

void Physics2D::Reset() {
    g_press = {};
}

} // namespace engine
