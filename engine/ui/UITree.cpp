#include "engine/ui/UITree.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

struct Walker {
    const Canvas& canvas;
    const Camera* camera;
    float canvasPixelsPerUnit;
    const std::function<void(const UINode&)>& visit;

    void Visit(GameObject& object, UINode node, ScrollRect* scrollAbove) {
        node.object = &object;
        node.scrollRect = scrollAbove;
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (group->IgnoreParentGroups()) {
                node.alpha = group->Alpha();
                node.interactable = group->Interactable();
                node.blocksRaycasts = group->BlocksRaycasts();
            } else {
                node.alpha *= group->Alpha();
                node.interactable = node.interactable && group->Interactable();
                node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
            }
        }
        node.screenRect =
            UITree::CanvasRectToScreen(canvas, camera, node.canvasFromLocal.ApplyRect(node.localRect))
                .value_or(Rect{});
        node.pixelsPerUnit = canvasPixelsPerUnit * std::fabs(node.canvasFromLocal.scale.y);
        visit(node);

        ScrollRect* scrollBelow = scrollAbove;
        if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled())
            scrollBelow = scroll;
        UINode child = node;
        if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled())
            child.clip = Intersect(node.clip, node.screenRect);
        // A copy: a visitor may reorder or reparent (the driver scrolls, widgets react).
        const std::vector<Transform*> children = object.GetTransform().Children();
        for (Transform* t : children) {
            GameObject& go = t->GetGameObject();
            if (!go.ActiveSelf() || go.IsDestroyed()) continue;
            UINode placed = child;
            if (auto* rect = go.GetComponent<RectTransform>()) {
                placed.localRect = rect->LocalRectIn(node.localRect);
                placed.canvasFromLocal = node.canvasFromLocal * rect->ParentFromLocalIn(node.localRect);
            }
            Visit(go, placed, scrollBelow);
        }
    }
};

} // namespace

std::vector<Canvas*> UITree::RootCanvases() {
    std::vector<Canvas*> canvases;
    if (!Scene::HasCurrent()) return canvases;
    for (Canvas* canvas : Scene::Current().FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        bool aOverlay = a->RenderMode() == Canvas::Mode::ScreenSpaceOverlay;
        bool bOverlay = b->RenderMode() == Canvas::Mode::ScreenSpaceOverlay;
        if (aOverlay != bOverlay) return bOverlay;
        return a->SortingOrder() < b->SortingOrder();
    });
    return canvases;
}

std::optional<Rect> UITree::CanvasRectToScreen(const Canvas& canvas, const Camera* camera, Rect r) {
    auto a = canvas.CanvasToScreen({r.x, r.y}, camera);
    auto b = canvas.CanvasToScreen({r.x + r.width, r.y + r.height}, camera);
    if (!a || !b) return std::nullopt;
    float x0 = std::min(a->x, b->x), y0 = std::min(a->y, b->y);
    return Rect{x0, y0, std::max(a->x, b->x) - x0, std::max(a->y, b->y) - y0};
}

void UITree::Walk(Canvas& canvas, const Camera* camera, const std::function<void(const UINode&)>& visit) {
    if (!canvas.IsActiveAndEnabled()) return;
    if (canvas.RenderMode() == Canvas::Mode::WorldSpace) {
        if (!camera) camera = canvas.ViewCamera();
        if (!camera) return;
    } else {
        camera = nullptr;
    }
    auto origin = canvas.CanvasToScreen({0, 0}, camera);
    auto up = canvas.CanvasToScreen({0, 1}, camera);
    float pixelsPerUnit = origin && up ? std::fabs(up->y - origin->y) : 1;
    UINode root;
    root.localRect = canvas.RootRect();
    Walker walker{canvas, camera, pixelsPerUnit, visit};
    walker.Visit(canvas.GetGameObject(), root, nullptr);
}

} // namespace engine
