#include "tools/monkey/Glance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "app/SceneProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/IPointerHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIQuery.h"

namespace monkey {
namespace {

// Points tried on an object besides its middle before it counts as out of reach: a placed picture is
// solid only where it draws, a control may be half covered or half scrolled away. Every try is a ray
// cast through the whole interface, the bulk of a look's cost.
constexpr int PICKUP_TRIES = 8;
constexpr int UI_TRIES = 2;
// Where an ad cover of the simulated services shows its title, which names the kind of ad.
constexpr const char* AD_TITLE_PATH = "AdPlaceholder/Title/Text";

struct Sight {
    std::string name;   // in the report
    std::string object; // an active object of this name shows it
    std::string title;  // or, for an ad cover, the title it shows
};

const std::vector<Sight>& SightTable() {
    static const std::vector<Sight> SIGHTS = {
        {"loading", "LoadingScreen", ""},
        {"tap to play", "_loading", ""},
        {"home", "_canvasInHome", ""},
        {"dress-up", "_canvasInGameplay", ""},
        {"DashboardColor", "DashboardColor", ""},
        {"ShopOnlineReward", "ShopOnlineReward", ""},
        {"ShopAPI", "ShopAPI", ""},
        {"RewardAds", "RewardAds", ""},
        {"PreviewItemAds", "PreviewItemAds", ""},
        {"DailyReward", "DailyReward", ""},
        {"Warning", "Warning", ""},
        {"WarningDelete", "WarningDelete", ""},
        {"Rating", "Rating", ""},
        {"NoInternetPopup", "NoInternetPopup", ""},
        {"toast", "Toast", ""},
        {"ad cover", "_transitionAds", ""},
        {"interstitial ad", "", "Interstitial"},
        {"rewarded ad", "", "Rewarded video"},
        {"app-open ad", "", "App open ad"},
    };
    return SIGHTS;
}

std::optional<engine::Rect> OnScreen(const engine::Rect& rect, int width, int height) {
    const float left = std::max(rect.x, 0.0f), top = std::max(rect.y, 0.0f);
    const float right = std::min(rect.x + rect.width, static_cast<float>(width));
    const float bottom = std::min(rect.y + rect.height, static_cast<float>(height));
    if (right - left < 1 || bottom - top < 1) return std::nullopt;
    return engine::Rect{left, top, right - left, bottom - top};
}

bool Within(const engine::GameObject* hit, const engine::GameObject& object) {
    return hit && hit->GetTransform().IsChildOf(&object.GetTransform());
}

// Whether a press at a point reaches the object: through the UI ray cast, or, where that hits nothing,
// through the colliders.
bool ReachesUI(const engine::GameObject& object, engine::Vector2 point) {
    return Within(engine::EventSystem::RaycastUI(point), object);
}

bool ReachesCollider(const engine::GameObject& object, engine::Vector2 point) {
    if (engine::EventSystem::RaycastUI(point)) return false;
    const engine::PolygonCollider2D* collider = engine::Physics2D::ColliderAtScreenPoint(point);
    return collider && Within(&collider->GetGameObject(), object);
}

// The middle of the rectangle, else up to tries random points of it, that reach the object; none when no
// point tried does.
template <class Reaches>
std::optional<Target> Reach(const engine::GameObject& object, const engine::Rect& rect, int tries,
                            std::mt19937_64& random, Reaches reaches) {
    auto at = [&](float fx, float fy) {
        return engine::Vector2{std::floor(rect.x + rect.width * fx), std::floor(rect.y + rect.height * fy)};
    };
    std::uniform_real_distribution<float> unit(0, 1);
    engine::Vector2 point = at(0.5f, 0.5f);
    for (int tried = 0; !reaches(object, point); ++tried) {
        if (tried == tries) return std::nullopt;
        const float fx = unit(random), fy = unit(random);
        point = at(fx, fy);
    }
    return Target{object.Path(), rect, static_cast<int>(point.x), static_cast<int>(point.y)};
}

template <class T> bool Has(const engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled();
}

bool TakesTaps(const engine::GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    const auto* field = object.GetComponent<engine::InputField>();
    return (button && button->IsInteractable()) || (field && field->IsInteractable()) ||
           Has<engine::Slider>(object);
}

bool TakesDrags(const engine::GameObject& object) {
    const auto* scroll = object.GetComponent<engine::ScrollRect>();
    return (scroll && scroll->IsActiveAndEnabled() && (scroll->Horizontal() || scroll->Vertical())) ||
           Has<engine::Slider>(object);
}

bool PicksUp(const engine::GameObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<engine::IPointerHandler*>(component.get());
    });
}

// One pass over the scene: the names of its active objects, the titles ad covers show, the UI elements
// some of which shows (in draw order) and the objects that take the pointer through a collider. The
// pointers hold until the next frame.
struct Scan {
    std::set<std::string> names, titles;
    std::vector<engine::UIElementInfo> elements;
    std::vector<engine::GameObject*> pickups;
};

Scan ScanScene() {
    Scan scan;
    engine::UIQuery::VisitElements([&](const engine::UIElementInfo& element) {
        if (element.visible) scan.elements.push_back(element);
        if (element.text && element.object->Name() == "Text" &&
            element.object->Path().ends_with(AD_TITLE_PATH))
            scan.titles.insert(*element.text);
    });
    engine::Scene::Current().ForEachObject([&](engine::GameObject& object) {
        scan.names.insert(object.Name());
        if (PicksUp(object)) scan.pickups.push_back(&object);
    });
    return scan;
}

std::vector<std::string> Showing(const Scan& scan) {
    std::vector<std::string> showing;
    for (const Sight& sight : SightTable())
        if (sight.object.empty() ? scan.titles.count(sight.title) : scan.names.count(sight.object))
            showing.push_back(sight.name);
    return showing;
}

} // namespace

const std::vector<std::string>& Sights() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const Sight& sight : SightTable())
            names.push_back(sight.name);
        return names;
    }();
    return NAMES;
}

std::vector<std::string> ShowingNow() {
    return Showing(ScanScene());
}

Glance LookAtScreen(int width, int height, std::mt19937_64& random) {
    Glance glance;
    const Scan scan = ScanScene();
    for (const engine::UIElementInfo& element : scan.elements) {
        const std::optional<engine::Rect> rect = OnScreen(element.screenRect, width, height);
        if (!rect) continue;
        const engine::GameObject& object = *element.object;
        if (TakesTaps(object))
            if (auto target = Reach(object, *rect, UI_TRIES, random, ReachesUI))
                glance.taps.push_back(*target);
        if (TakesDrags(object))
            if (auto target = Reach(object, *rect, UI_TRIES, random, ReachesUI))
                glance.scrolls.push_back(*target);
    }
    for (engine::GameObject* object : scan.pickups) {
        const std::optional<engine::Rect> shown = SceneProbe::ScreenRect(*object);
        const std::optional<engine::Rect> rect = shown ? OnScreen(*shown, width, height) : std::nullopt;
        if (!rect) continue;
        if (auto target = Reach(*object, *rect, PICKUP_TRIES, random, ReachesCollider))
            glance.placed.push_back(*target);
    }
    glance.showing = Showing(scan);
    glance.typing = engine::EventSystem::FocusedField() != nullptr;
    return glance;
}

} // namespace monkey
