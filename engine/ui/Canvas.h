#pragma once
// Canvas: the root of a tree of UI elements.
//   ScreenSpaceOverlay  drawn over every camera's picture, in screen pixels. Its area is the whole screen
//                       in canvas units (screen pixels / ScaleFactor, the CanvasScaler's on the same
//                       object, else 1), origin at the lower-left corner.
//   WorldSpace          drawn by the cameras like a sprite, at its SortingOrder among the renderers; its
//                       area is its own RectTransform, placed in the world by its Transform (one canvas
//                       unit is one local unit of that Transform, so its scale sizes the canvas).
// Overlay canvases draw after the cameras, lower SortingOrder first, ties in scene order; within a canvas
// elements draw in hierarchy order (parent, then children in sibling order). A Canvas below another
// Canvas is drawn as part of the outer one.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class Canvas : public Renderer {
public:
    enum class Mode { ScreenSpaceOverlay, WorldSpace };

    Mode RenderMode() const { return _mode; }
    void SetRenderMode(Mode mode) { _mode = mode; }

    // World space: the camera pointer input is taken through (default: the main camera).
    void SetWorldCamera(Camera* camera);
    const Camera* ViewCamera() const;

    // Screen pixels per canvas unit for an overlay canvas; 1 for a world-space one.
    float ScaleFactor() const;
    // The canvas area in the root's frame.
    Rect RootRect() const;
    bool IsRootCanvas() const;

    // Canvas-root frame <-> screen pixels (top-left origin). A world-space canvas maps through camera
    // (ViewCamera when null); nullopt when it has none.
    std::optional<Vector2> CanvasToScreen(Vector2 canvasPoint, const Camera* camera = nullptr) const;
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // World space only: the camera pass draws the canvas here; overlays are drawn by the UI system.
    void Draw(RenderDevice& device, const Camera& camera) override;

    // A canvas that stands for a view the device draws above the game (an advertisement): it is on the
    // screen but not in the game's own picture of it (UISystem::ReadGameScreen), as such views are not.
    void SetNativeView(bool isNative) { _nativeView = isNative; }
    bool IsNativeView() const { return _nativeView; }

private:
    Mode _mode = Mode::ScreenSpaceOverlay;
    bool _nativeView = false;
    Ref<Camera> _worldCamera;
};

} // namespace engine
