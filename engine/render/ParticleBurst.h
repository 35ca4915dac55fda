#pragma once
// ParticleBurst: a one-off effect. On its first frame it throws Count copies of a sprite outwards from
// the object's position, evenly spread around a circle (with a fixed jitter, so every run looks the
// same); they slow down, shrink and fade over Lifetime seconds of scaled time, and then the burst's
// object destroys itself. It draws like any renderer (layer, SortingOrder).
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleBurst : public Renderer {
public:
    struct Settings {
        int count = 8;
        float speed = 3;       // world units a second at the start
        float lifetime = 0.6f; // seconds
        float startScale = 1;  // of the sprite's size
        float endScale = 0.3f;
        Color color = Color::White();
    };

    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    // Seconds since the burst started; 0 before its first frame.
    float Age() const { return _age; }

    void Draw(RenderDevice& device, const Camera& camera) override;

protected:
    void Update() override;

private:
    SpritePtr _sprite;
    Settings _settings;
    float _age = 0;
};

} // namespace engine
