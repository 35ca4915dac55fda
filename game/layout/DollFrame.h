#pragma once
// DollFrame: sizes and places the dress-up doll so that the whole of it, hat to shoes, stands inside the
// stage area the layout marks on the dress-up canvas (above the tab row and the palette, between the
// left panel and the thumbnail list), whatever the screen. The camera keeps its own size and its x (the
// screen pans it); the doll's root is scaled and stood on the area's bottom edge instead, so the same doll
// is seen in preview mode, centred, with room to spare.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

class DollFrame : public engine::Component {
public:
    // Every picture of the doll is drawn on one canvas of this size in world units, centred on the doll's
    // root, so nothing worn reaches past it.
    static constexpr float DOLL_HEIGHT = 9;
    // Half the width of the widest of the body's pictures (arms held out) with a margin, in world units.
    static constexpr float DOLL_HALF_WIDTH = 1.3f;

    engine::Ref<engine::RectTransform> _area; // the stage area, on the dress-up canvas
    engine::Ref<engine::Transform> _doll;     // the doll's root
    engine::Ref<engine::Camera> _camera;      // the camera that shows the doll
    float _cameraX = 0;                       // the camera's x while the panels are shown

protected:
    void Update() override;
};
