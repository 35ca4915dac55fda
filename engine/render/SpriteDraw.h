#pragma once
// Inside the render module: one sprite drawn through a camera, shared by every world-space renderer.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RenderDevice;
class Sprite;

struct SpritePlacement {
    Vector3 worldPivot;        // where the sprite's pivot lands
    Vector2 scale{1, 1};       // world scale; a negative axis mirrors the sprite about its pivot
    float rotationDegrees = 0; // about Z, counter-clockwise in the world
    bool flipX = false, flipY = false;
};

void DrawSprite(RenderDevice& device, const Camera& camera, const Sprite& sprite,
                const SpritePlacement& placement, Color tint);

} // namespace engine
