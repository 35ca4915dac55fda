#pragma once
// The render pass of a frame: bind the screen and clear it to black, draw every active camera in depth
// order, then the screen-space overlays (the UI canvases) in the order they were added. Install registers
// it as the frame loop's Render hook. Without a current RenderDevice the pass does nothing. Showing the
// frame (RenderDevice::Present) is left to the main loop, after the whole frame has run.
#include <functional>

#include "engine/core/FrameLoop.h"

namespace engine {

class RenderDevice;
class Camera;

class RenderPipeline {
public:
    static FrameLoop::HookId Install(FrameLoop& loop);

    static void RenderFrame();

    // On demand: the Render hook only marks the frame as due, and the frame is drawn the first time its
    // pixels are needed (a screen read-back calls Flush). Headless runs use it, so a script that waits
    // a minute does not draw 3,600 frames nobody looks at; the picture read back is the same.
    static void SetOnDemand(bool onDemand);
    static bool OnDemand();
    // Draws the due frame, if any.
    static void Flush();
    // Draws one camera into its target, or into the screen when it has none.
    static void RenderCamera(Camera& camera);

    using OverlayId = int;
    // Called every frame after the cameras, on the screen. Adding or removing during the pass takes
    // effect from the next frame.
    static OverlayId AddOverlay(std::function<void(RenderDevice&)> draw);
    static void RemoveOverlay(OverlayId id);
    // Called every frame once the screen is cleared, before anything is drawn: what is known then about
    // the frame (a cover down, RenderDevice::CoverScreen). A frame whose cover stays down to its end
    // hid pixels nothing painted, and is drawn again without calling these.
    static OverlayId AddFrameStart(std::function<void(RenderDevice&)> start);
    static void RemoveFrameStart(OverlayId id);
    // Both kinds.
    static void ClearOverlays();

private:
    static void DrawFrame(bool withStarts);
};

} // namespace engine
