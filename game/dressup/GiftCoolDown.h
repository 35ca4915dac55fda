#pragma once
// GiftCoolDown: the countdown display of the dress-up screen. While it is active it counts
// Gameplay.TimeCoolDown down on scaled time and shows it; once the countdown has run out it shows the
// "gift ready" text and starts its attention animation, once, until the online reward's next claim turns
// the animation off again (through AnimGift). The countdown is not clamped: it keeps
// falling below zero. The layout sets the text and the animator.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AttentionAnimator;
class Text;
} // namespace engine

namespace Vestiary {

class Gameplay;

class GiftCoolDown : public engine::Component {
public:
    static constexpr const char* ATTENTION_ANIMATION = "wobble";
    // Set by the timer on its first frame to its SetActiveAnimGift, cleared when it goes; the online
    // reward cards call it (as RewardOnlineData::AnimGift) with false on each claim.
    static inline std::function<void(bool)> AnimGift;

    engine::Ref<engine::Text> time;
    engine::Ref<engine::AttentionAnimator> animator; // looked up on this object when unset
    engine::Ref<Gameplay> gameplay;
    bool checkDone = true;

    void SetActiveAnimGift(bool isActive);
    // Reloads the countdown from "time_online_reward" and shows it.
    void ResetTime();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Vestiary
