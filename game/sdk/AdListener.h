#pragma once
// Helpers shared by the ad formats: SDK listeners that reach their component only while it lives (the
// SDK's object may outlive it), their log line, the showing flag and the reload back-off.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/sdk/KV_Utils.h"
#include "game/sdk/MediationManager.h"
#include "platform/services/AdTypes.h"

namespace KelvaneSDK {

// A listener calling owner->method, or nothing once the owner is destroyed.
template <class Owner, class... Args>
std::function<void(Args...)> GuardedListener(Owner* owner, void (Owner::*method)(Args...)) {
    return [self = owner->template AsRef<Owner>(), method](Args... args) {
        if (Owner* live = self.Get()) (live->*method)(args...);
    };
}

// SDK event handlers log their event and the ad network.
inline void LogAdEvent(const std::string& name, const platform::AdInfo& ad) {
    KV_Utils::Log(name + " " + ad.adNetwork);
}

inline void ToggleShowingAds(bool isShowing) {
    if (MediationManager* manager = MediationManager::Instance()) manager->ToggleIsShowingAds(isShowing);
}

// Seconds before the next load after `retryAttempt` failures in a row: 2, 4, 8, 16, 32, 64, then 64.
inline float RetryDelaySeconds(int retryAttempt) {
    return static_cast<float>(std::exp2(std::min(6, retryAttempt)));
}

} // namespace KelvaneSDK
