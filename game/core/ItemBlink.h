#pragma once
// ItemBlink: the short shine played at a slot of the doll when an item is worn there. On its first frame
// it finds where the slot shows something: the visible pixels of every other active sprite under its
// parent (the worn piece and its attachments). There it puts a few stars, which light up one after
// another over Lifetime seconds of scaled time, each growing, turning a quarter and shrinking away. When
// the slot shows nothing (the piece is hidden under another one) no star is made, and once it shows
// nothing any more (taken off or covered) the stars go out. It never destroys itself: the doll destroys
// its copies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Vestiary {

class ItemBlink : public engine::Component {
public:
    struct Settings {
        int count = 4;         // stars, spread over the area
        float lifetime = 0.8f; // seconds from the first star's rise to the last one's end
        // Of the sprite's size, at a star's brightest. Over a small piece (eyes, lips) stars shrink to
        // fit its shorter side, down to half of this.
        float scale = 1;
        int sortingOrder = 0;
    };

    void SetSprite(engine::SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetSettings(const Settings& settings) { _settings = settings; }
    // Where the stars shine, in world units (y up: (x, y) is the lower-left corner); empty before the
    // first frame and when the slot shows nothing.
    engine::Rect Area() const { return _area; }
    // The stars, in lighting order; a star that is not shining is inactive.
    std::vector<engine::SpriteRenderer*> Stars() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Rect FindArea() const;
    void Animate();

    engine::SpritePtr _sprite;
    Settings _settings;
    engine::Rect _area{};
    float _starScale = 0;
    float _age = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> _stars;
};

} // namespace Vestiary
