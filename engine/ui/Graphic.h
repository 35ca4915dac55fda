#pragma once
// Graphic: the base of every UI element that draws (Image, Text). Its colour tints the picture and its
// alpha is multiplied by the alpha of the CanvasGroups above it. A raycast target is what the pointer ray
// cast can hit; a disabled graphic neither draws nor is hit.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderDevice;

struct UIDrawContext {
    RenderDevice& device;
    Rect screenRect;     // the element's rectangle in screen pixels, top-left origin
    float alpha;         // of the CanvasGroups above, 0..1
    float pixelsPerUnit; // screen pixels per canvas unit of this element (vertical)
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Draws into the device's bound target; the UI system calls it in draw order with clipping set.
    virtual void DrawGraphic(const UIDrawContext& context) = 0;
    // The screen rectangle the graphic paints fully opaque when drawn with context; nullopt when it
    // cannot tell. Asked of the covers the UI system keeps (UISystem::AddCover).
    virtual std::optional<Rect> OpaqueArea(const UIDrawContext&) { return std::nullopt; }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

// The tint a graphic draws with: its colour with the group alpha applied.
inline Color DrawTint(Color color, float groupAlpha) {
    return {color.r, color.g, color.b, color.a * groupAlpha};
}

} // namespace engine
