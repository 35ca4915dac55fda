#include "engine/render/ParticleBurst.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteDraw.h"

namespace engine {

namespace {
// A fixed pseudo-random value in [0, 1) per particle, so every burst (and every run) looks the same.
float Jitter(int i, float salt) {
    float v = std::sin(i * 12.9898f + salt * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}
} // namespace

void ParticleBurst::Update() {
    _age += Time::DeltaTime();
    if (_age >= _settings.lifetime) Destroy(&GetGameObject());
}

void ParticleBurst::Draw(RenderDevice& device, const Camera& camera) {
    if (!_sprite || _settings.count <= 0 || _settings.lifetime <= 0) return;
    float t = std::min(_age / _settings.lifetime, 1.0f);
    // Speed falls linearly to zero over the lifetime: distance is the integral, speed x (t - t^2 / 2).
    float travel = _settings.speed * _settings.lifetime * (t - t * t / 2);
    float scale = Lerp(_settings.startScale, _settings.endScale, t);
    Color color = _settings.color;
    color.a *= 1 - t;
    const Transform& transform = GetTransform();
    Vector3 origin = transform.Position();
    Vector3 objectScale = transform.LossyScale();
    const float step = 2 * std::numbers::pi_v<float> / _settings.count;
    for (int i = 0; i < _settings.count; ++i) {
        float angle = step * (i + (Jitter(i, 1) - 0.5f) * 0.5f);
        float distance = travel * (0.75f + 0.5f * Jitter(i, 2));
        Vector3 at{origin.x + std::cos(angle) * distance, origin.y + std::sin(angle) * distance, origin.z};
        float spin = (Jitter(i, 3) - 0.5f) * 180 * t;
        DrawSprite(device, camera, *_sprite,
                   SpritePlacement{at, {objectScale.x * scale, objectScale.y * scale}, spin, false, false},
                   color);
    }
}

} // namespace engine
