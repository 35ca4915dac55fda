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

// The steps of the walk, shared by Walk and NodeOf so both place an element alike.
struct Walker {
    const Canvas& canvas;
    const Camera* camera;
    float canvasPixelsPerUnit;

    static Walker For(const Canvas& canvas, const Camera* camera) {
        auto origin = canvas.CanvasToScreen({0, 0}, camera);
        auto up = canvas.CanvasToScreen({0, 1}, camera);
        return {canvas, camera, origin && up ? std::fabs(up->y - origin->y) : 1};
    }

    UINode Root() const {
        UINode root;
        root.localRect = canvas.RootRect();
        return root;
    }

    // What the object itself sets on the node the branch above handed it.
    void Enter(GameObject& object, UINode& node, ScrollRect* scrollAbove) const {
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
    }

    // The scroll view the object's children lie in.
    static ScrollRect* ScrollBelow(GameObject& object, ScrollRect* scrollAbove) {
        if (auto* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->Enabled()) return scroll;
        return scrollAbove;
    }

    // The node a child starts from, before it enters.
    static UINode ChildOf(GameObject& object, const UINode& node, GameObject& child) {
        UINode placed = node;
        if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled())
            placed.clip = Intersect(node.clip, node.screenRect);
        if (auto* rect = child.GetComponent<RectTransform>()) {
            placed.localRect = rect->LocalRectIn(node.localRect);
            placed.canvasFromLocal = node.canvasFromLocal * rect->ParentFromLocalIn(node.localRect);
        }
        return placed;
    }

    void Visit(GameObject& object, UINode node, ScrollRect* scrollAbove,
               const std::function<void(const UINode&)>& visit) const {
        Enter(object, node, scrollAbove);
        visit(node);
        ScrollRect* scrollBelow = ScrollBelow(object, scrollAbove);
        // A copy: a visitor may reorder or reparent (the driver scrolls, widgets react).
        const std::vector<Transform*> children = object.GetTransform().Children();
        for (Transform* t : children) {
            GameObject& go = t->GetGameObject();
            if (!go.ActiveSelf() || go.IsDestroyed()) continue;
            Visit(go, ChildOf(object, node, go), scrollBelow, visit);
        }
    }
};

// The camera a root canvas is walked through: null for an overlay; nullopt when it cannot be walked.
std::optional<const Camera*> WalkCamera(const Canvas& canvas, const Camera* camera) {
    if (!canvas.IsActiveAndEnabled()) return std::nullopt;
    if (canvas.RenderMode() != Canvas::Mode::WorldSpace) return nullptr;
    if (!camera) camera = canvas.ViewCamera();
    if (!camera) return std::nullopt;
    return camera;
}

// The canvases of the scene's active objects, in scene order. Drawing, the layout and the pointer ask
// for them several times a frame; which they are changes only with the scene's structure.
const std::vector<Canvas*>& SceneCanvases(const Scene& scene) {
    static std::uint64_t version = 0;
    static std::vector<Canvas*> canvases;
    if (version != scene.StructureVersion()) {
        canvases = scene.FindObjectsOfType<Canvas>();
        version = scene.StructureVersion();
    }
    return canvases;
}

} // namespace

std::vector<Canvas*> UITree::RootCanvases() {
    std::vector<Canvas*> canvases;
    if (!Scene::HasCurrent()) return canvases;
    // A canvas destroyed since the list was made is still in it, until its removal changes the
    // structure: IsActiveAndEnabled leaves it out meanwhile.
    for (Canvas* canvas : SceneCanvases(Scene::Current()))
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
    auto through = WalkCamera(canvas, camera);
    if (!through) return;
    Walker walker = Walker::For(canvas, *through);
    walker.Visit(canvas.GetGameObject(), walker.Root(), nullptr, visit);
}

std::optional<UINode> UITree::NodeOf(GameObject& object) {
    std::vector<GameObject*> chain;
    Canvas* root = nullptr;
    for (Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        GameObject& go = t->GetGameObject();
        if (go.IsDestroyed()) return std::nullopt;
        chain.push_back(&go);
        if (auto* canvas = go.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            root = canvas;
            break;
        }
        if (!go.ActiveSelf()) return std::nullopt;
    }
    auto through = root ? WalkCamera(*root, nullptr) : std::nullopt;
    if (!through) return std::nullopt;
    Walker walker = Walker::For(*root, *through);
    UINode node = walker.Root();
    ScrollRect* scroll = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) {
            GameObject& parent = **std::prev(it);
            scroll = Walker::ScrollBelow(parent, scroll);
            node = Walker::ChildOf(parent, node, **it);
        }
        walker.Enter(**it, node, scroll);
    }
    return node;
}

} // namespace engine
