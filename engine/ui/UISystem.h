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
};

} // namespace engine
