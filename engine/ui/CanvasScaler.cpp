#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/RenderDevice.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(static_cast<float>(RenderDevice::ScreenWidth()),
                          static_cast<float>(RenderDevice::ScreenHeight()));
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || _reference.x <= 0 || _reference.y <= 0) return 1;
    // Blending the logarithms keeps the blend fair: halfway between x2 and x0.5 is x1, not x1.25.
    float logWidth = std::log2(screenWidth / _reference.x);
    float logHeight = std::log2(screenHeight / _reference.y);
    return std::exp2(Lerp(logWidth, logHeight, _match));
}

} // namespace engine
