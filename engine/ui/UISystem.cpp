#include "engine/ui/UISystem.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {
struct Hooks {
    FrameLoop::HookId input = 0;
    FrameLoop::HookId layout = 0;
    RenderPipeline::OverlayId overlay = 0;
};
std::map<const FrameLoop*, Hooks> g_hooks;
// While the game reads its own picture of the screen, the native-view canvases are left out.
bool g_readingGame = false;
} // namespace

void UISystem::Install(FrameLoop& loop) {
    Uninstall(loop);
    Hooks hooks;
    hooks.input = loop.AddHook(FramePhase::Input, [] { EventSystem::ProcessEvents(Input::Events()); });
    hooks.layout = loop.AddHook(FramePhase::Layout, [] { LayoutRebuilder::RebuildAll(); });
    hooks.overlay = RenderPipeline::AddOverlay([](RenderDevice& device) { DrawOverlays(device); });
    g_hooks[&loop] = hooks;
}

void UISystem::Uninstall(FrameLoop& loop) {
    auto found = g_hooks.find(&loop);
    if (found == g_hooks.end()) return;
    loop.RemoveHook(found->second.input);
    loop.RemoveHook(found->second.layout);
    RenderPipeline::RemoveOverlay(found->second.overlay);
    g_hooks.erase(found);
}

void UISystem::DrawOverlays(RenderDevice& device) {
    for (Canvas* canvas : UITree::RootCanvases())
        if (canvas->RenderMode() == Canvas::Mode::ScreenSpaceOverlay &&
            !(g_readingGame && canvas->IsNativeView()))
            DrawCanvas(*canvas, nullptr, device);
}

std::vector<std::uint8_t> UISystem::ReadGameScreen(RenderDevice& device) {
    g_readingGame = true;
    RenderPipeline::RenderFrame();
    std::vector<std::uint8_t> pixels = device.ReadScreenPixels();
    g_readingGame = false;
    RenderPipeline::RenderFrame();
    return pixels;
}

void UISystem::DrawCanvas(Canvas& canvas, const Camera* camera, RenderDevice& device) {
    UITree::Walk(canvas, camera, [&](const UINode& node) {
        if (node.alpha <= 0) return;
        auto* graphic = node.object->GetComponent<Graphic>();
        if (!graphic || !graphic->Enabled()) return;
        if (node.clip && (node.clip->width <= 0 || node.clip->height <= 0)) return;
        if (node.clip) device.PushClip(*node.clip);
        graphic->DrawGraphic({device, node.screenRect, node.alpha, node.pixelsPerUnit});
        if (node.clip) device.PopClip();
    });
}

} // namespace engine
