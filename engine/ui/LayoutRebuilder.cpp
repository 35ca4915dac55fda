#include "engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

void ApplyFitter(GameObject& object) {
    // Most elements have no fitter: their rectangle is not looked up.
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->Enabled()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    bool fitWidth = fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize;
    bool fitHeight = fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize;
    if (!fitWidth && !fitHeight) return;
    Vector2 current = rect->Size();
    Vector2 preferred = LayoutRebuilder::ContentPreferredSize(*rect).value_or(current);
    Vector2 sizeDelta = rect->SizeDelta();
    if (fitWidth) sizeDelta.x += preferred.x - current.x;
    if (fitHeight) sizeDelta.y += preferred.y - current.y;
    rect->SetSizeDelta(sizeDelta);
}

void ArrangeGroup(GameObject& object) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
}

// The objects of a branch that a rebuild has work on, in the order it does it: those with a fitter,
// deepest first, then those with a layout group, outermost first. The branch is walked through its
// active children; which objects those are changes only with the scene's structure, never with the
// rebuild's own work, which moves and sizes rectangles.
struct Plan {
    std::vector<GameObject*> fitted;
    std::vector<GameObject*> grouped;
};

void CollectFitted(GameObject& object, std::vector<GameObject*>& fitted) {
    for (Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) CollectFitted(child->GetGameObject(), fitted);
    if (object.GetComponent<ContentSizeFitter>()) fitted.push_back(&object);
}

void CollectGrouped(GameObject& object, std::vector<GameObject*>& grouped) {
    if (object.GetComponent<LayoutGroup>()) grouped.push_back(&object);
    for (Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) CollectGrouped(child->GetGameObject(), grouped);
}

Plan PlanFor(GameObject& root) {
    Plan plan;
    CollectFitted(root, plan.fitted);
    CollectGrouped(root, plan.grouped);
    return plan;
}

// Whether a fitter or group is enabled, and which component of an object answers, is asked as the plan
// runs, as the walk would.
void Run(const Plan& plan) {
    for (GameObject* object : plan.fitted)
        ApplyFitter(*object);
    for (GameObject* object : plan.grouped)
        ArrangeGroup(*object);
}

// The plans of the root canvases, for the scene's structure they were made in. An object destroyed
// since stays in them until its removal changes the structure, as it stays in its parent's children.
struct Plans {
    std::uint64_t version = 0;
    std::unordered_map<const Canvas*, Plan> byCanvas;
};
Plans g_plans;

const Plan& PlanOf(Canvas& canvas) {
    const std::uint64_t version = canvas.GetGameObject().GetScene().StructureVersion();
    if (g_plans.version != version) {
        g_plans.byCanvas.clear();
        g_plans.version = version;
    }
    auto found = g_plans.byCanvas.find(&canvas);
    if (found == g_plans.byCanvas.end())
        found = g_plans.byCanvas.emplace(&canvas, PlanFor(canvas.GetGameObject())).first;
    return found->second;
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Run(PlanFor(root.GetGameObject()));
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : UITree::RootCanvases())
        Run(PlanOf(*canvas));
}

Vector2 LayoutRebuilder::PreferredSize(const RectTransform& element) {
    if (auto preferred = ContentPreferredSize(element)) return *preferred;
    return element.Size();
}

std::optional<Vector2> LayoutRebuilder::ContentPreferredSize(const RectTransform& element) {
    const GameObject& object = element.GetGameObject();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        return group->PreferredSize();
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) return text->PreferredSize();
    return std::nullopt;
}

} // namespace engine
