#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteDraw.h"
#include "engine/render/Texture.h"

namespace engine {

void DrawSprite(RenderDevice& device, const Camera& camera, const Sprite& sprite,
                const SpritePlacement& placement, Color tint) {
    bool flipX = placement.flipX != (placement.scale.x < 0);
    bool flipY = placement.flipY != (placement.scale.y < 0);
    float ppu = camera.PixelsPerUnit();
    Vector2 size = sprite.WorldSize();
    float w = size.x * std::abs(placement.scale.x) * ppu, h = size.y * std::abs(placement.scale.y) * ppu;
    if (w <= 0 || h <= 0) return;
    // A mirrored picture keeps its pivot on the same spot: the pivot moves to the mirrored place in the rect.
    Vector2 pivot = sprite.Pivot();
    float pivotX = (flipX ? 1 - pivot.x : pivot.x) * w;
    float pivotY = (flipY ? pivot.y : 1 - pivot.y) * h;
    Vector3 at = camera.WorldToScreenPoint(placement.worldPivot);
    // Far off the target: nothing to draw (a rotated rect stays within its diagonal around the pivot).
    float reach = std::hypot(w, h);
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > camera.PixelWidth() ||
        at.y - reach > camera.PixelHeight())
        return;
    // Under a cover its picture need not even be made.
    if (device.Hides({at.x - reach, at.y - reach, 2 * reach, 2 * reach})) return;
    const auto& texture = sprite.GetTexture();
    if (!texture) return;
    // Only the visible part of the picture is drawn: doll pieces share one large canvas and are mostly
    // transparent. Its place in the full rect mirrors with the picture.
    Rect whole = sprite.PixelRect(), visible = sprite.VisibleRect();
    if (visible.width <= 0 || visible.height <= 0) return;
    float scaleX = w / whole.width, scaleY = h / whole.height;
    float offsetX = (flipX ? whole.width - visible.x - visible.width : visible.x) * scaleX;
    float offsetY = (flipY ? whole.height - visible.y - visible.height : visible.y) * scaleY;
    Rect destination{at.x - pivotX + offsetX, at.y - pivotY + offsetY, visible.width * scaleX,
                     visible.height * scaleY};
    Rect source{whole.x + visible.x, whole.y + visible.y, visible.width, visible.height};
    // The world turns counter-clockwise with y up; the screen clockwise with y down.
    device.DrawTexture(*texture, source, destination, tint, -placement.rotationDegrees,
                       {pivotX - offsetX, pivotY - offsetY}, flipX, flipY);
}

// The world bounds of a rect in sprite-local units (origin at the pivot, y up), mirrored by the flips.
Rect SpriteRenderer::LocalToWorldBounds(float x0, float x1, float y0, float y1) const {
    // A flip mirrors the picture about its pivot.
    if (_flipX) x0 = -x0, x1 = -x1;
    if (_flipY) y0 = -y0, y1 = -y1;
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vector3 corner : {Vector3{x0, y0}, Vector3{x1, y0}, Vector3{x0, y1}, Vector3{x1, y1}}) {
        Vector3 p = m.MultiplyPoint(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect SpriteRenderer::WorldBounds() const {
    if (!_sprite) return {};
    Vector2 size = _sprite->WorldSize();
    Vector2 pivot = _sprite->Pivot();
    return LocalToWorldBounds(-pivot.x * size.x, (1 - pivot.x) * size.x, -pivot.y * size.y,
                              (1 - pivot.y) * size.y);
}

Rect SpriteRenderer::VisibleWorldBounds() const {
    if (!_sprite) return {};
    Rect visible = _sprite->VisibleRect();
    if (visible.width <= 0 || visible.height <= 0) return {};
    Vector2 size = _sprite->WorldSize();
    Vector2 pivot = _sprite->Pivot();
    float ppu = _sprite->PixelsPerUnit();
    // The visible rect counts from the picture's top-left corner, y down.
    float left = -pivot.x * size.x + visible.x / ppu;
    float top = (1 - pivot.y) * size.y - visible.y / ppu;
    return LocalToWorldBounds(left, left + visible.width / ppu, top - visible.height / ppu, top);
}

Vector2 SpriteRenderer::WorldToSpriteLocal(Vector3 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(world);
    return {_flipX ? -local.x : local.x, _flipY ? -local.y : local.y};
}

void SpriteRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (!_sprite) return;
    const Transform& t = GetTransform();
    Vector3 scale = t.LossyScale();
    DrawSprite(device, camera, *_sprite,
               SpritePlacement{t.Position(), {scale.x, scale.y}, t.EulerAngles().z, _flipX, _flipY}, _color);
}

} // namespace engine
