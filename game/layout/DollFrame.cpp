/*
 * Refits the doll on every update: the stage area is turned from screen pixels into world units,
 * the tighter of its height and width sets the scale, and the doll is stood on its bottom edge.
 */
#include "game/layout/DollFrame.h"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

void DollFrame::Update() {
    engine::RectTransform* area = _area.Get();
    engine::Transform* doll = _doll.Get();
    engine::Camera* camera = _camera.Get();
    if (!area || !doll || !camera) return;
    std::optional<engine::Rect> rect = area->ScreenRect();
    const float ppu = camera->PixelsPerUnit();
    if (!rect || rect->width <= 0 || rect->height <= 0 || ppu <= 0) return;

    // The area in world units as the camera sees it with the panels shown (it stands at y 0 then).
    const float halfHeight = static_cast<float>(engine::RenderDevice::ScreenHeight()) / 2;
    const float top = (halfHeight - rect->y) / ppu;
    const float bottom = (halfHeight - rect->y - rect->height) / ppu;
    const float dollOnScreen = static_cast<float>(engine::RenderDevice::ScreenWidth()) / 2 - _cameraX * ppu;
    // The doll stands at world x 0, so the nearer side of the area limits it.
    const float halfWidth = std::min(dollOnScreen - rect->x, rect->x + rect->width - dollOnScreen) / ppu;

    // An area 6.3 high with 0.65 to the nearer side gives min(0.7, 0.5) = 0.5. The floor keeps the
    // scale positive.
    const float scale = std::max(0.1f, std::min((top - bottom) / DOLL_HEIGHT, halfWidth / DOLL_HALF_WIDTH));
    doll->SetLocalScale({scale, scale, 1});
    doll->SetLocalPosition({0, bottom + DOLL_HEIGHT * scale / 2, 0});
}
