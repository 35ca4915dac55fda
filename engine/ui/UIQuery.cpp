/*
 * Reports where UI elements are and scrolls them into sight, using the placement and clipping that
 * drawing uses. VisitElements and ScrollIntoView rebuild the layouts first, so they see changes
 * made earlier in the same frame. ScreenRectOf makes no such call and answers from the placement
 * as it stands.
 */
#include "engine/ui/UIQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace engine {

void UIQuery::VisitElements(const std::function<void(const UIElementInfo&)>& visit) {
    LayoutRebuilder::RebuildAll();
    for (Canvas* canvas : UITree::RootCanvases()) {
        UITree::Walk(*canvas, nullptr, [&](const UINode& node) {
            // Intersect returns the whole rectangle when there is no clip, so the optional holds a
            // value here and can be dereferenced.
            auto shown = Intersect(node.clip, node.screenRect);
            bool visible = node.alpha > 0 && shown->width > 0 && shown->height > 0;
            auto* text = node.object->GetComponent<Text>();
            visit(
                {node.object, node.screenRect, visible, text ? &text->GetText() : nullptr, node.scrollRect});
        });
    }
}

std::optional<Rect> UIQuery::ScreenRectOf(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    auto frame = FrameOf(object);
    if (!frame || !frame->canvas->IsActiveAndEnabled()) return std::nullopt;
    return UITree::CanvasRectToScreen(*frame->canvas, nullptr, frame->canvasFromLocal.ApplyRect(frame->rect));
}

bool UIQuery::ScrollIntoView(GameObject& object) {
    LayoutRebuilder::RebuildAll();
    const RectTransform* target = object.GetComponentInParent<RectTransform>();
    if (!target) return true;
    bool shown = true;
    // Innermost view first, so an outer view then brings the inner one, already scrolled, into sight.
    for (Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        auto* scroll = t->GetGameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->IsActiveAndEnabled()) continue;
        // The call stands left of && so that outer views still scroll after an inner one has
        // reported false; swapped, the first failure would end the scrolling.
        shown = scroll->ScrollToShow(*target) && shown;
    }
    return shown;
}

} // namespace engine
