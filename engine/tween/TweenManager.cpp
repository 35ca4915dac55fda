#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

using NodePtr = std::shared_ptr<detail::TweenNode>;

struct Manager {
    std::vector<NodePtr> active;
    std::vector<NodePtr> pending; // created since the last pass began; they join at the next one
    // Alive exactly as long as the frame-loop hook of the scene we are attached to.
    std::weak_ptr<void> hookLife;
    bool attached = false;
    bool stepping = false;

    // Forgets the tweens of a scene that no longer exists: their callbacks may refer to anything of it.
    void Sync() {
        if (!attached || !hookLife.expired()) return;
        attached = false;
        active.clear();
        pending.clear();
    }

    void Attach() {
        Sync();
        if (attached || !Scene::HasCurrent()) return;
        auto life = std::make_shared<char>();
        hookLife = life;
        Scene::Current().Loop().AddHook(
            FramePhase::Tweens, [life] { Tweens::Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
        attached = true;
    }

    // The live top-level nodes that match, gathered first: ending one may run callbacks that add or end
    // others.
    template <class Match> std::vector<NodePtr> Find(Match match) {
        Sync();
        std::vector<NodePtr> found;
        for (const auto* list : {&active, &pending})
            for (const NodePtr& node : *list)
                if (!node->IsDone() && !node->nested && match(*node)) found.push_back(node);
        return found;
    }
};

Manager& TheManager() {
    static Manager manager;
    return manager;
}

// Every tween goes, run or not; the hook of a scene still alive stays attached for the tweens to come.
void ForgetAll() {
    Manager& manager = TheManager();
    manager.active.clear();
    manager.pending.clear();
    manager.Sync();
}

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Tweens, &ForgetAll);

template <class Match> int KillWhere(Match match, bool complete) {
    int ended = 0;
    for (const NodePtr& node : TheManager().Find(match)) {
        if (node->IsDone()) continue; // ended by an earlier one's completion action
        ++ended;
        if (complete)
            node->Complete();
        else
            node->Stop();
    }
    return ended;
}

template <class Match> bool AnyWhere(Match match) {
    return !TheManager().Find(match).empty();
}

auto WithId(detail::TweenId id) {
    return [id = std::move(id)](const detail::TweenNode& node) { return node.id == id; };
}

auto OnTarget(const TweenTarget& target) {
    return [target](const detail::TweenNode& node) { return target.IsSet() && node.target == target; };
}

detail::TweenId IdOf(std::string_view id) {
    return std::string(id);
}

} // namespace

void detail::RegisterTween(const std::shared_ptr<TweenNode>& node) {
    Manager& manager = TheManager();
    manager.Attach();
    manager.pending.push_back(node);
}

namespace Tweens {

int Kill(std::string_view id, bool complete) {
    return KillWhere(WithId(IdOf(id)), complete);
}
int Kill(int id, bool complete) {
    return KillWhere(WithId(id), complete);
}
int Kill(const TweenTarget& target, bool complete) {
    return KillWhere(OnTarget(target), complete);
}
int KillAll(bool complete) {
    return KillWhere([](const detail::TweenNode&) { return true; }, complete);
}

bool IsTweening(std::string_view id) {
    return AnyWhere(WithId(IdOf(id)));
}
bool IsTweening(int id) {
    return AnyWhere(WithId(id));
}
bool IsTweening(const TweenTarget& target) {
    return AnyWhere(OnTarget(target));
}

void PauseAll() {
    for (const NodePtr& node : TheManager().Find([](const detail::TweenNode&) { return true; }))
        node->paused = true;
}

void PlayAll() {
    for (const NodePtr& node : TheManager().Find([](const detail::TweenNode&) { return true; }))
        node->paused = false;
}

int Count() {
    return static_cast<int>(TheManager().Find([](const detail::TweenNode&) { return true; }).size());
}

void Step(float scaledDelta, float unscaledDelta) {
    Manager& manager = TheManager();
    manager.Sync();
    if (manager.stepping) {
        Debug::LogWarning("Tweens::Step: called from inside a pass; ignored");
        return;
    }
    manager.stepping = true;
    for (NodePtr& node : manager.pending)
        if (!node->nested) manager.active.push_back(std::move(node));
    manager.pending.clear();
    // By index over the tweens present when the pass began; new ones wait in `pending`. The size is
    // checked again because a callback that ends the scene empties the list.
    const std::size_t count = manager.active.size();
    for (std::size_t i = 0; i < count && i < manager.active.size(); ++i) {
        const NodePtr node = manager.active[i];
        if (node->IsDone() || node->paused) continue;
        node->Goto(node->Elapsed() + (node->unscaled ? unscaledDelta : scaledDelta));
    }
    std::erase_if(manager.active, [](const NodePtr& node) { return node->IsDone() || node->nested; });
    manager.stepping = false;
}

} // namespace Tweens

} // namespace engine
