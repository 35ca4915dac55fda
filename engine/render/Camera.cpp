/*
 * Chooses the main camera, filters layers and converts between screen pixels and world units. Both
 * conversions share PixelsPerUnit and the view centre, so they must change together to remain
 * inverses.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

void Camera::SetCullingMask(std::initializer_list<std::string_view> layerNames) {
    std::uint64_t mask = 0;
    for (std::string_view name : layerNames) {
        int layer = LayerFromName(name);
        // Names whose id falls outside 0 to 63 add no bit; shifting a 64-bit value by 64 or more
        // is undefined.
        if (layer >= 0 && layer < 64) mask |= std::uint64_t{1} << layer;
    }
    _cullingMask = mask;
}

bool Camera::DrawsLayer(int layer) const {
    return layer >= 0 && layer < 64 && (_cullingMask & (std::uint64_t{1} << layer)) != 0;
}

Camera* Camera::Main() {
    if (!Scene::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // The mark counts only on an active, enabled camera, because the check above skips the
        // others first.
        if (camera->_isMain) return camera;
        if (!first) first = camera;
    }
    return first;
}

int Camera::PixelWidth() const {
    return _target ? _target->Width() : RenderDevice::ScreenWidth();
}
int Camera::PixelHeight() const {
    return _target ? _target->Height() : RenderDevice::ScreenHeight();
}

float Camera::PixelsPerUnit() const {
    // Keeps the division below finite when the size is zero or negative.
    float size = _orthographicSize > 0 ? _orthographicSize : 1e-6f;
    return PixelHeight() / (2 * size);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = GetTransform().Position();
    float ppu = PixelsPerUnit();
    // For a view 1000 pixels high and size 5, ppu is 100, so screen y 250 lies 2.5 units above the
    // eye.
    return {eye.x + (screen.x - PixelWidth() * 0.5f) / ppu, eye.y + (PixelHeight() * 0.5f - screen.y) / ppu,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {(world.x - eye.x) * ppu + PixelWidth() * 0.5f, PixelHeight() * 0.5f - (world.y - eye.y) * ppu,
            world.z - eye.z};
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

} // namespace engine
