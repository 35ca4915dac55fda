#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void PolygonCollider2D::Awake() {
    Rebuild();
}

void PolygonCollider2D::Rebuild() {
    SpriteRenderer* renderer = Renderer();
    // Without a picture the shape is empty and nothing hits it (a template may add the collider before
    // its picture is set; setting up the object adds a fresh one).
    _shape = renderer ? renderer->GetSprite() : nullptr;
}

SpriteRenderer* PolygonCollider2D::Renderer() const {
    return GetGameObject().GetComponent<SpriteRenderer>();
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!_shape || !IsActiveAndEnabled()) return false;
    SpriteRenderer* renderer = Renderer();
    if (!renderer) return false;
    return _shape->AlphaAt(renderer->WorldToSpriteLocal(Vector3(worldPoint))) > _alphaThreshold;
}

} // namespace engine
