#include "game/core/ItemBlink.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vestiary {

namespace {

// Stars keep this share of the area's size clear of its edges, so they sit on the piece, not its rim.
constexpr float EDGE_MARGIN = 0.15f;
// Star i's place in the area, spread evenly whatever the count: the fractional parts of multiples of
// irrational steps never bunch up (the same places on every run).
constexpr float STEP_X = 0.618034f;
constexpr float STEP_Y = 0.414214f;
constexpr float QUARTER_TURN = 90;
// The largest a star gets, as a share of the shorter side of the area.
constexpr float FIT = 1.2f;

float Fraction(float value) {
    return value - std::floor(value);
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width),
                top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

} // namespace

std::vector<engine::SpriteRenderer*> ItemBlink::Stars() const {
    std::vector<engine::SpriteRenderer*> stars;
    for (const auto& star : _stars)
        if (engine::SpriteRenderer* renderer = star.Get()) stars.push_back(renderer);
    return stars;
}

engine::Rect ItemBlink::FindArea() const {
    engine::Rect area{};
    const engine::Transform* slot = GetTransform().Parent();
    if (!slot) return area;
    for (const engine::Transform* child : slot->Children()) {
        const engine::GameObject& piece = child->GetGameObject();
        // Other blinks under the same slot are not pieces of the doll.
        if (&piece == &GetGameObject() || piece.GetComponent<ItemBlink>()) continue;
        for (const engine::SpriteRenderer* renderer :
             piece.GetComponentsInChildren<engine::SpriteRenderer>()) {
            const engine::Rect visible = renderer->VisibleWorldBounds();
            if (visible.width > 0 && visible.height > 0) area = Union(area, visible);
        }
    }
    return area;
}

void ItemBlink::Start() {
    _area = FindArea();
    if (_area.width <= 0 || !_sprite) return;
    const engine::Vector2 size = _sprite->WorldSize();
    const float fits = FIT * std::min(_area.width, _area.height) / std::max({size.x, size.y, 1e-6f});
    _starScale = std::clamp(fits, _settings.scale / 2, _settings.scale);
    for (int i = 0; i < _settings.count; ++i) {
        engine::GameObject* star = engine::GameObject::Create("Star" + std::to_string(i), &GetTransform());
        const float u = EDGE_MARGIN + (1 - 2 * EDGE_MARGIN) * Fraction(0.5f + i * STEP_X);
        const float v = EDGE_MARGIN + (1 - 2 * EDGE_MARGIN) * Fraction(0.5f + i * STEP_Y);
        star->GetTransform().SetPosition(
            {_area.x + u * _area.width, _area.y + v * _area.height, GetTransform().Position().z});
        auto* renderer = star->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(_sprite);
        renderer->SetSortingOrder(_settings.sortingOrder);
        _stars.push_back(renderer->AsRef<engine::SpriteRenderer>());
    }
    Animate();
}

void ItemBlink::Update() {
    _age += engine::Time::DeltaTime();
    // A piece taken off or covered since stops shining at once: no star over nothing.
    if (!_stars.empty() && _age < _settings.lifetime && FindArea().width <= 0) _age = _settings.lifetime;
    Animate();
}

// Star i shines from i steps to i + 2 steps, so each overlaps the next and the last ends with the
// lifetime.
void ItemBlink::Animate() {
    const float step = _settings.lifetime / static_cast<float>(_settings.count + 1);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::SpriteRenderer* star = _stars[i].Get();
        if (!star) continue;
        const float progress = step > 0 ? (_age - static_cast<float>(i) * step) / (2 * step) : 1;
        const bool shining = progress > 0 && progress < 1;
        star->GetGameObject().SetActive(shining);
        if (!shining) continue;
        const float size = _starScale * std::sin(std::numbers::pi_v<float> * progress);
        star->GetTransform().SetLocalScale({size, size, 1});
        star->GetTransform().SetEulerAngles({0, 0, QUARTER_TURN * progress});
    }
}

} // namespace Vestiary
