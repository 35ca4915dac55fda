#pragma once
// Physics2D: point queries over the 2D colliders of the current scene, and delivery of the pointer to
// them. The UI's pointer router calls DeliverPress only when its own ray cast found no UI element, then
// DeliverDrag for every move while the pointer is down and DeliverRelease when it comes up.
//
// Topmost: the collider whose renderer has the highest SortingOrder; ties go to the one later in scene
// order (drawn last). Cameras are searched from the one drawn last (highest depth) down; a camera sees
// only colliders on the layers in its culling mask.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class PolygonCollider2D;
class Camera;
class GameObject;

class Physics2D {
public:
    // The topmost collider at a world point, over every layer; null when none.
    static PolygonCollider2D* OverlapPoint(Vector2 worldPoint);
    // The topmost collider under a screen point through the cameras; null when none. camera, when
    // given, receives the camera that saw it.
    static PolygonCollider2D* ColliderAtScreenPoint(Vector2 screenPoint, Camera** camera = nullptr);

    // Press at a screen point: the topmost collider's object becomes the pressed object and its
    // handlers get OnPointerDown. True when a collider was hit (whether or not it had handlers).
    static bool DeliverPress(Vector2 screenPoint);
    // To the pressed object's handlers, even when the pointer has left it; nothing without a press.
    static void DeliverDrag(Vector2 screenPoint);
    static void DeliverRelease(Vector2 screenPoint);
    // The object pressed and not yet released; none when the press missed or the object is gone.
    static GameObject* PressedObject();
    static void Reset(); // forgets the press (a new run, tests)
};

} // namespace engine
