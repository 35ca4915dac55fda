/*
 * Converts between canvas units and screen pixels, and passes world-space canvases on to the UI
 * drawing code. An overlay canvas needs only its scale factor and a flip of y. A world-space
 * canvas goes through its transform and a camera: the one passed in, else the assigned one, else
 * the main camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera ? camera->AsRef<Camera>() : Ref<Camera>();
}

const Camera* Canvas::ViewCamera() const {
    if (Camera* camera = _worldCamera.Get()) return camera;
    return Camera::Main();
}

float Canvas::ScaleFactor() const {
    if (_mode == Mode::WorldSpace) return 1;
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

Rect Canvas::RootRect() const {
    if (_mode == Mode::WorldSpace) {
        auto* rect = GetGameObject().GetComponent<RectTransform>();
        return rect ? rect->LocalRectIn({}) : Rect{};
    }
    float scale = ScaleFactor();
    // A 1440 x 2560 screen at scale 2 gives an area of 720 x 1280 units.
    return {0, 0, RenderDevice::ScreenWidth() / scale, RenderDevice::ScreenHeight() / scale};
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // Starting at the parent keeps this canvas itself out of the search.
    return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

std::optional<Vector2> Canvas::CanvasToScreen(Vector2 p, const Camera* camera) const {
    if (_mode == Mode::ScreenSpaceOverlay) {
        float scale = ScaleFactor();
        // Canvas y runs up and screen y runs down: at scale 2 on a screen 1000 pixels high, (10,
        // 20) becomes (20, 960).
        return Vector2{p.x * scale, RenderDevice::ScreenHeight() - p.y * scale};
    }
    if (!camera) camera = ViewCamera();
    if (!camera) return std::nullopt;
    Vector3 screen = camera->WorldToScreenPoint(GetTransform().TransformPoint({p.x, p.y, 0}));
    return Vector2{screen.x, screen.y};
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 s, const Camera* camera) const {
    if (_mode == Mode::ScreenSpaceOverlay) {
        float scale = ScaleFactor();
        return Vector2{s.x / scale, (RenderDevice::ScreenHeight() - s.y) / scale};
    }
    if (!camera) camera = ViewCamera();
    if (!camera) return std::nullopt;
    Vector3 local = GetTransform().InverseTransformPoint(camera->ScreenToWorldPoint({s.x, s.y, 0}));
    return Vector2{local.x, local.y};
}

void Canvas::Draw(RenderDevice& device, const Camera& camera) {
    if (_mode != Mode::WorldSpace || !IsRootCanvas()) return;
    UISystem::DrawCanvas(*this, &camera, device);
}

} // namespace engine
