/*
 * Sizes its UI element once, at start, from the screen's width and a tenth of its height.
 */
#include "game/widgets/PanelDelete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

void PanelDelete::Start() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogWarning("PanelDelete: " + GetGameObject().Name() + " is not a UI element");
        return;
    }
    const int width = engine::RenderDevice::ScreenWidth();
    // Integer division drops the remainder: a height of 1334 gives 133.
    const int height = engine::RenderDevice::ScreenHeight() / 10;
    rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
}
