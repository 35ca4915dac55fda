/*
 * Chooses the canvas scaler's match value from the screen's proportions; without a scaler it logs
 * a warning and changes nothing.
 */
#include "game/widgets/UIScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasScaler.h"

namespace {
// Height over width above which a screen counts as tall.
constexpr float TALL_RATIO = 1.7f;
} // namespace

void UIScaler::CheckResolution() {
    auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Debug::LogWarning("UIScaler: no canvas scaler on " + GetGameObject().Name());
        return;
    }
    const float ratio = static_cast<float>(engine::RenderDevice::ScreenHeight()) /
                        static_cast<float>(engine::RenderDevice::ScreenWidth());
    // A 1080 x 1920 screen gives about 1.78 and so 0; 1536 x 2048 gives about 1.33 and so 1.
    scaler->SetMatchWidthOrHeight(ratio > TALL_RATIO ? 0.0f : 1.0f);
}
