#pragma once
// UISystem: hooks the toolkit into the frame. Install adds, to a frame loop, the input step (the
// EventSystem takes the frame's Input::Events), the layout step (every root canvas's layouts are rebuilt
// once a frame, after the frame's work and before drawing) and, to the render pass, the overlay that draws
// the screen-space canvases after every camera. Drawing only reads the layout, so a frame plays the same
// whether it is drawn or not. World-space canvases are drawn by the cameras themselves.
#include <cstdint>
#include <vector>

#include "engine/core/FrameLoop.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RenderDevice;

class UISystem {
public:
    static void Install(FrameLoop& loop);
    static void Uninstall(FrameLoop& loop);
    // Draws every overlay canvas now, in order, with group alpha and clipping.
    static void DrawOverlays(RenderDevice& device);
    // Draws one root canvas through camera (world space; null for an overlay).
    static void DrawCanvas(Canvas& canvas, const Camera* camera, RenderDevice& device);
    // The game's own picture of the screen (RGBA rows, top first): the frame drawn again without the
    // native-view canvases, read back, then drawn whole again for the screen. Empty when it cannot be read.
    static std::vector<std::uint8_t> ReadGameScreen(RenderDevice& device);

    // A graphic of an overlay canvas that, when shown, hides most of the screen (a curtain, a full-screen
    // card). Before each frame the largest opaque area of the covers shown is handed to the device
    // (RenderDevice::CoverScreen), so what lies under it is not drawn, and lifted when the cover itself
    // draws. A cover found elsewhere than foreseen leaves the cover down, and the frame is drawn again
    // without covers. Held weakly; a scene reset forgets them.
    static void AddCover(Graphic& graphic);
};

} // namespace engine
