#pragma once
// Renderer: the base of everything a camera draws in world space (sprites, particles, world-space UI
// canvases). A camera draws the renderers whose object's layer is in its culling mask, lower
// SortingOrder first, ties in scene order. Inactive objects and disabled renderers draw nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RenderDevice;

class Renderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Draws this renderer for camera into the device's bound target (the camera's view of it).
    virtual void Draw(RenderDevice& device, const Camera& camera) = 0;

private:
    int _sortingOrder = 0;
};

} // namespace engine
