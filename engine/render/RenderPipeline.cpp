/*
 * Draws a whole frame from the scene's cameras and from two lists of callbacks, one run before the
 * cameras and one after. The frame loop's Render hook either draws at once or marks a frame as
 * due, which Flush then draws. Both ways lead through RenderFrame to DrawFrame, which hands each
 * active camera to RenderCamera. The lists and the on-demand flags are shared by the whole
 * process.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
struct Overlay {
    RenderPipeline::OverlayId id;
    std::function<void(RenderDevice&)> draw;
};
std::vector<Overlay> g_overlays, g_frameStarts;
// Both lists take their ids from this one counter, so an id from one never matches an entry in the
// other.
RenderPipeline::OverlayId g_nextOverlay = 1;
bool g_onDemand = false;
bool g_frameDue = false;

[[maybe_unused]] const bool g_resetRegistered =
    ProcessState::Register(ResetStage::Overlays, &RenderPipeline::ClearOverlays);
} // namespace

FrameLoop::HookId RenderPipeline::Install(FrameLoop& loop) {
    return loop.AddHook(FramePhase::Render, [] {
        if (g_onDemand)
            g_frameDue = true;
        else
            RenderFrame();
    });
}

void RenderPipeline::SetOnDemand(bool onDemand) {
    g_onDemand = onDemand;
    // Turning it on makes a frame due at once, so a Flush before the first Render hook still
    // draws; turning it off drops a frame still due.
    g_frameDue = onDemand;
}

bool RenderPipeline::OnDemand() {
    return g_onDemand;
}

void RenderPipeline::Flush() {
    if (!g_frameDue) return;
    // Cleared before drawing, so a Flush made from inside a draw callback finds nothing due and
    // does not start a second frame within the first.
    g_frameDue = false;
    RenderFrame();
}

void RenderPipeline::RenderFrame() {
    if (!RenderDevice::HasCurrent()) return;
    DrawFrame(true);
    if (RenderDevice::Current().CoverStillDown()) {
        Debug::Log("RenderPipeline: a cover was not drawn where foreseen; the frame is drawn again");
        // Without the frame starts, none of them puts the cover down again. Cameras and overlays
        // are drawn twice in such a frame.
        DrawFrame(false);
    }
}

void RenderPipeline::DrawFrame(bool withStarts) {
    RenderDevice& device = RenderDevice::Current();
    std::vector<Camera*> cameras;
    if (Scene::HasCurrent()) {
        for (Camera* camera : Scene::Current().FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    }
    // A first camera that clears the screen to its background leaves nothing of the frame's own clear.
    const bool cameraClears =
        !cameras.empty() && !cameras.front()->TargetTexture() && cameras.front()->Background().has_value();
    // With cameras at depths 2 and 0, the one at 0 decides: the black clear is skipped if it has a
    // background and no target texture, and kept otherwise, whatever the other has.
    device.BeginFrame(!cameraClears);
    if (withStarts) {
        std::vector<Overlay> starts = g_frameStarts;
        for (const Overlay& start : starts)
            start.draw(device);
    }
    for (Camera* camera : cameras)
        RenderCamera(*camera);
    device.BindTarget(nullptr);
    // A copy: an overlay that adds or removes overlays changes the list from the next frame.
    std::vector<Overlay> overlays = g_overlays;
    for (const Overlay& overlay : overlays)
        overlay.draw(device);
    device.FinishDraws();
}

void RenderPipeline::RenderCamera(Camera& camera) {
    if (!RenderDevice::HasCurrent() || !Scene::HasCurrent()) return;
    RenderDevice& device = RenderDevice::Current();
    // Put back at the end, so a call from outside the pass leaves the caller's target bound.
    RenderTarget* previous = device.BoundTarget();
    device.BindTarget(camera.TargetTexture().get());
    if (camera.Background()) device.Clear(*camera.Background());

    std::vector<Renderer*> renderers;
    for (Renderer* renderer : Scene::Current().FindObjectsOfType<Renderer>())
        if (renderer->IsActiveAndEnabled() && camera.DrawsLayer(renderer->GetGameObject().Layer()))
            renderers.push_back(renderer);
    // Stable: equal sorting orders keep scene order.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (Renderer* renderer : renderers)
        renderer->Draw(device, camera);
    device.BindTarget(previous);
}

RenderPipeline::OverlayId RenderPipeline::AddOverlay(std::function<void(RenderDevice&)> draw) {
    g_overlays.push_back({g_nextOverlay, std::move(draw)});
    return g_nextOverlay++;
}

void RenderPipeline::RemoveOverlay(OverlayId id) {
    std::erase_if(g_overlays, [id](const Overlay& o) { return o.id == id; });
}

RenderPipeline::OverlayId RenderPipeline::AddFrameStart(std::function<void(RenderDevice&)> start) {
    g_frameStarts.push_back({g_nextOverlay, std::move(start)});
    return g_nextOverlay++;
}

void RenderPipeline::RemoveFrameStart(OverlayId id) {
    std::erase_if(g_frameStarts, [id](const Overlay& o) { return o.id == id; });
}

void RenderPipeline::ClearOverlays() {
    // The id counter is left alone, so an id kept from before the clear cannot remove an entry
    // added after it.
    g_overlays.clear();
    g_frameStarts.clear();
}

} // namespace engine
