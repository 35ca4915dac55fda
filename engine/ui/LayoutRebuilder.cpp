#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {

void ApplyFitters(GameObject& object) {
    for (Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) ApplyFitters(child->GetGameObject());
    // Most elements have no fitter: their rectangle is not looked up.
    auto* fitter = object.GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->Enabled()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    bool fitWidth = fitter->HorizontalFit() == ContentSizeFitter::FitMode::PreferredSize;
    bool fitHeight = fitter->VerticalFit() == ContentSizeFitter::FitMode::PreferredSize;
    if (!fitWidth && !fitHeight) return;
    Vector2 preferred = LayoutRebuilder::PreferredSize(*rect);
    Vector2 current = rect->Size();
    Vector2 sizeDelta = rect->SizeDelta();
    if (fitWidth) sizeDelta.x += preferred.x - current.x;
    if (fitHeight) sizeDelta.y += preferred.y - current.y;
    rect->SetSizeDelta(sizeDelta);
}

void ArrangeGroups(GameObject& object) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
    for (Transform* child : object.GetTransform().Children())
        if (child->GetGameObject().ActiveSelf()) ArrangeGroups(child->GetGameObject());
}

void Rebuild(GameObject& root) {
    ApplyFitters(root);
    ArrangeGroups(root);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root.GetGameObject());
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : UITree::RootCanvases())
        Rebuild(canvas->GetGameObject());
}

Vector2 LayoutRebuilder::PreferredSize(const RectTransform& element) {
    const GameObject& object = element.GetGameObject();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        return group->PreferredSize();
    if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) return text->PreferredSize();
    return element.Size();
}

} // namespace engine
