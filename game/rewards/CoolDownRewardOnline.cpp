/*
 * Shows the screen's remaining time on a reward card each frame and offers an advertisement as the
 * way to skip the wait. The time itself belongs to the Gameplay screen found in Start; without
 * that screen Update does nothing.
 */
#include "game/rewards/CoolDownRewardOnline.h"

#include "engine/ui/Text.h"
#include "game/core/Commons.h"
#include "game/dressup/Gameplay.h"
#include "game/rewards/RewardOnlineData.h"
#include "game/sdk/MediationManager.h"

void CoolDownRewardOnline::Start() {
    if (Vestiary::Gameplay* screen = Vestiary::Gameplay::Instance())
        gameplay = screen->AsRef<Vestiary::Gameplay>();
}

void CoolDownRewardOnline::Update() {
    const Vestiary::Gameplay* screen = gameplay.Get();
    if (!screen) return;
    if (engine::Text* text = _textCoolDown.Get())
        text->SetText(Commons::ChangeFloatToCoolDown(screen->TimeCoolDown));
    // Exactly 0 still counts as waiting. The text drops fractions, so 125.7 shows "02:05" and 0.4
    // already shows "00:00".
    if (screen->TimeCoolDown < 0) {
        if (RewardOnlineData* card = _reward.Get()) card->ChangeToReceive(true);
    }
}

void CoolDownRewardOnline::OnclickAds() {
    // The answer may come after this widget is gone, so the callback holds a Ref and checks it.
    ShowRewardedAd([self = AsRef<CoolDownRewardOnline>()](bool rewarded) {
        CoolDownRewardOnline* widget = self.Get();
        if (!rewarded || !widget) return;
        if (RewardOnlineData* card = widget->_reward.Get()) card->OnclickAds();
        if (Vestiary::Gameplay* screen = widget->gameplay.Get()) screen->ResetTimeForGift();
    });
}

void CoolDownRewardOnline::ShowRewardedAd(std::function<void(bool)> onDone) {
    if (KelvaneSDK::MediationManager* ads = KelvaneSDK::MediationManager::Instance())
        ads->ShowRewarded(std::move(onDone));
}
