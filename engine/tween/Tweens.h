#pragma once
// The tween manager: a static manager for the current scene. The first tween created while a scene is
// current hooks the manager into that scene's frame loop (FramePhase::Tweens), where every tween takes one
// step a frame: scaled ones by Time::DeltaTime(), unscaled ones by Time::UnscaledDeltaTime(). When that
// scene is destroyed its tweens are dropped, without completion, the next time the manager is used. While
// that scene lives, tweens made under a second scene built inside it still step with the first one.
//
// Kill and IsTweening see top-level tweens and sequences (not the parts of a sequence), including those
// created this frame that have not stepped yet. Killing with complete jumps each tween to its end value and
// runs its OnComplete. Everything here may be called from completion actions and update callbacks: a
// tween killed during a pass takes no further step; one created during a pass starts in the next.
#include <string_view>

#include "engine/tween/TweenTarget.h"

namespace engine::Tweens {

// Each returns how many active tweens it ended.
int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const TweenTarget& target, bool complete = false);
int KillAll(bool complete = false);

[[nodiscard]] bool IsTweening(std::string_view id);
[[nodiscard]] bool IsTweening(int id);
[[nodiscard]] bool IsTweening(const TweenTarget& target);

// Pauses every active tween, scaled and unscaled alike, until PlayAll. Tweens created later play.
void PauseAll();
void PlayAll();

// Active top-level tweens and sequences.
[[nodiscard]] int Count();

// One pass over every tween. The scene's frame loop calls it; tests without a scene may call it directly.
void Step(float scaledDelta, float unscaledDelta);

} // namespace engine::Tweens
