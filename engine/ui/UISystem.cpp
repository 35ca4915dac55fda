/*
 * Ties the UI to a frame loop and to the render pipeline: input, layout, a frame-start step that
 * picks a cover, and the overlay pass. CoverScreen foresees where the chosen cover will be drawn
 * and keeps that in g_down; DrawCanvas compares it with what the walk really finds and lifts the
 * cover on a match. Both CoverScreen and DrawOverlays obey g_readingGame, so a canvas left out of
 * the picture cannot hide anything in it either.
 */
#include "engine/ui/UISystem.h"

#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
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
// What Install received from the loop and the pipeline, kept because Uninstall can remove the
// hooks only by these ids.
struct Hooks {
    FrameLoop::HookId input = 0;
    FrameLoop::HookId layout = 0;
    RenderPipeline::OverlayId overlay = 0;
    RenderPipeline::OverlayId cover = 0;
};
std::map<const FrameLoop*, Hooks> g_hooks;
// While the game reads its own picture of the screen, the native-view canvases are left out.
bool g_readingGame = false;

std::vector<Ref<Graphic>> g_covers;
// The cover down this frame and the node the walk must reach it with.
struct Down {
    // Used only for identity, compared with the graphic the walk reaches and not dereferenced
    // through this field.
    Graphic* graphic = nullptr;
    UINode node;
};
std::optional<Down> g_down;

// The constant exists for its initializer, which registers the reset during static initialization.
[[maybe_unused]] const bool g_coversReset = ProcessState::Register(ResetStage::Overlays, [] {
    g_covers.clear();
    g_down.reset();
});

// Compares floats exactly on purpose: NodeOf and Walk place elements through the same steps, so an
// unmoved cover gives equal numbers and any shift in place, alpha or clip shows as a difference.
bool SameNode(const UINode& a, const UINode& b) {
    auto same = [](Rect p, Rect q) {
        return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
    };
    return a.alpha == b.alpha && same(a.screenRect, b.screenRect) &&
           a.clip.has_value() == b.clip.has_value() && (!a.clip || same(*a.clip, *b.clip));
}

// Climbs past nested canvases. Each new search starts at the parent of the canvas just found, or
// it could find the same one again and never end.
Canvas* RootCanvasOf(GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsRootCanvas()) {
        Transform* parent = canvas->GetTransform().Parent();
        canvas = parent ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas;
}

// Puts down the largest opaque area of the covers about to be drawn.
void CoverScreen(RenderDevice& device) {
    // Last frame's entry may still be here if the walk did not reach its graphic, for example
    // because it was disabled in between.
    g_down.reset();
    // Drops handles whose graphic is gone, so the loop below can use Get() without a null check.
    std::erase_if(g_covers, [](const Ref<Graphic>& cover) { return !cover; });
    float largest = 0;
    for (const Ref<Graphic>& cover : g_covers) {
        Graphic* graphic = cover.Get();
        if (!graphic->Enabled()) continue;
        std::optional<UINode> node = UITree::NodeOf(graphic->GetGameObject());
        if (!node || node->alpha <= 0) continue;
        Canvas* canvas = RootCanvasOf(*node->object);
        if (!canvas || canvas->RenderMode() != Canvas::Mode::ScreenSpaceOverlay ||
            (g_readingGame && canvas->IsNativeView()))
            continue;
        std::optional<Rect> area =
            graphic->OpaqueArea({device, node->screenRect, node->alpha, node->pixelsPerUnit});
        // A mask above the cover limits what it really hides, so only the part inside the clip
        // counts.
        if (area && node->clip) area = Intersect(node->clip, *area);
        // Only a strictly larger area replaces the current choice. After one of 800 x 600
        // (480000), another of the same size is passed over and the earlier one stays.
        if (!area || area->width * area->height <= largest) continue;
        largest = area->width * area->height;
        g_down = Down{graphic, *node};
        // Takes back the smaller cover that an earlier turn of this loop may have put down, so
        // that one cover at most is in place.
        device.LiftCover();
        device.CoverScreen(*area);
    }
}
} // namespace

void UISystem::Install(FrameLoop& loop) {
    // Installing twice on the same loop replaces the hooks instead of running each step twice a
    // frame.
    Uninstall(loop);
    Hooks hooks;
    hooks.input = loop.AddHook(FramePhase::Input, [] { EventSystem::ProcessEvents(Input::Events()); });
    hooks.layout = loop.AddHook(FramePhase::Layout, [] { LayoutRebuilder::RebuildAll(); });
    hooks.overlay = RenderPipeline::AddOverlay([](RenderDevice& device) { DrawOverlays(device); });
    hooks.cover = RenderPipeline::AddFrameStart(&CoverScreen);
    g_hooks[&loop] = hooks;
}

void UISystem::Uninstall(FrameLoop& loop) {
    auto found = g_hooks.find(&loop);
    if (found == g_hooks.end()) return;
    loop.RemoveHook(found->second.input);
    loop.RemoveHook(found->second.layout);
    RenderPipeline::RemoveOverlay(found->second.overlay);
    RenderPipeline::RemoveFrameStart(found->second.cover);
    g_hooks.erase(found);
}

void UISystem::DrawOverlays(RenderDevice& device) {
    for (Canvas* canvas : UITree::RootCanvases())
        if (canvas->RenderMode() == Canvas::Mode::ScreenSpaceOverlay &&
            !(g_readingGame && canvas->IsNativeView()))
            DrawCanvas(*canvas, nullptr, device);
}

void UISystem::AddCover(Graphic& graphic) {
    g_covers.push_back(graphic.AsRef<Graphic>());
}

std::vector<std::uint8_t> UISystem::ReadGameScreen(RenderDevice& device) {
    // The flag must be down again before the second RenderFrame, which restores the full screen,
    // and the pixels must be read before that frame replaces them.
    g_readingGame = true;
    RenderPipeline::RenderFrame();
    std::vector<std::uint8_t> pixels = device.ReadScreenPixels();
    g_readingGame = false;
    RenderPipeline::RenderFrame();
    return pixels;
}

void UISystem::DrawCanvas(Canvas& canvas, const Camera* camera, RenderDevice& device) {
    UITree::Walk(canvas, camera, [&](const UINode& node) {
        // Returning skips this element only; the walk still goes on to its children, and one whose
        // CanvasGroup ignores parent groups may be visible again.
        if (node.alpha <= 0) return;
        auto* graphic = node.object->GetComponent<Graphic>();
        if (!graphic || !graphic->Enabled()) return;
        if (node.clip && (node.clip->width <= 0 || node.clip->height <= 0)) return;
        // Must come before the Hides test, or the cover could count as hidden by itself and not be
        // drawn. The entry is cleared on a mismatch too, leaving the device's cover down.
        if (g_down && g_down->graphic == graphic) {
            if (SameNode(node, g_down->node)) device.LiftCover();
            g_down.reset();
        }
        // Under the cover its picture need not even be made.
        if (device.Hides(node.clip ? *Intersect(node.clip, node.screenRect) : node.screenRect)) return;
        // node.clip already combines the masks above the element, so each element pushes one clip
        // and pops it again, and nothing carries over to the next.
        if (node.clip) device.PushClip(*node.clip);
        graphic->DrawGraphic({device, node.screenRect, node.alpha, node.pixelsPerUnit});
        if (node.clip) device.PopClip();
    });
}

} // namespace engine
