#pragma once
// Camera: an orthographic 2D camera. It looks down +z from its transform's world position (rotation is
// not used); OrthographicSize is half the view height in world units, the width follows the aspect of
// what it draws into (its RenderTarget, else the screen). Each frame the render pass draws every active,
// enabled camera in Depth order (lower first, ties in scene order), each clearing to its background (or
// not, without one) and drawing the renderers of the layers in its culling mask.
//
// Screen points are pixels with the origin at the top-left corner, y down (as in a screenshot and in the
// driver's coordinates); z of a screen point is the distance in front of the camera.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    // Background: cleared to this colour before drawing; none draws over what is there.
    const std::optional<Color>& Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }

    // Culling mask: one bit per layer id (engine::LayerFromName); every layer by default.
    std::uint64_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint64_t mask) { _cullingMask = mask; }
    void SetCullingMask(std::initializer_list<std::string_view> layerNames);
    bool DrawsLayer(int layer) const;

    // Off-screen target; null draws to the screen.
    const RenderTargetPtr& TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTargetPtr target) { _target = std::move(target); }

    // The marked main camera; else the first active, enabled camera in scene order; else null.
    static Camera* Main();
    void SetMain(bool isMain) { _isMain = isMain; }

    // Pixel size of what this camera draws into.
    int PixelWidth() const;
    int PixelHeight() const;
    float PixelsPerUnit() const; // PixelHeight / (2 * OrthographicSize)

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // Draws this camera once, now, into its target (or the screen), as the render pass would.
    void Render();

private:
    float _orthographicSize = 5;
    float _depth = 0;
    std::optional<Color> _background = Color{0, 0, 0, 1};
    std::uint64_t _cullingMask = ~std::uint64_t{0};
    RenderTargetPtr _target;
    bool _isMain = false;
};

} // namespace engine
