/*
 * Runs the wait for the online reward on a number it does not own: Start loads Gameplay's
 * TimeCoolDown from the stored preference, Update lowers it each frame, and ResetTime reloads it.
 * The checkDone flag links the frame loop with the animation switch: Update starts the animation
 * while the flag is set, then clears it, and SetActiveAnimGift sets it again.
 */
#include "game/dressup/GiftCoolDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/ui/Text.h"
#include "game/core/Commons.h"
#include "game/dressup/Gameplay.h"
#include "game/localization/Localization.h"
#include "game/localization/TextIds.h"
#include "game/persistence/GameConst.h"
#include "platform/storage/Prefs.h"

namespace Vestiary {

namespace {
float StoredCountdown() {
    // With nothing stored the countdown starts at 0, so the first Update already shows the ready
    // text.
    return static_cast<float>(platform::Prefs::GetInt(GameConst::TIME_ONLINE_REWARD, 0));
}
} // namespace

void GiftCoolDown::Awake() {
    if (!animator) {
        if (auto* found = GetGameObject().GetComponent<engine::AttentionAnimator>())
            animator = found->AsRef<engine::AttentionAnimator>();
    }
}

void GiftCoolDown::Start() {
    // The static hook can be called from anywhere, so it holds a Ref and checks it instead of
    // capturing this.
    AnimGift = [self = AsRef<GiftCoolDown>()](bool isActive) {
        if (GiftCoolDown* timer = self.Get()) timer->SetActiveAnimGift(isActive);
    };
    if (Gameplay* screen = Gameplay::Instance()) gameplay = screen->AsRef<Gameplay>();
    if (Gameplay* screen = gameplay.Get()) screen->TimeCoolDown = StoredCountdown();
}

void GiftCoolDown::OnDestroy() {
    // A claim made after the dress-up screen is gone has no gift to calm down.
    AnimGift = nullptr;
}

void GiftCoolDown::Update() {
    Gameplay* screen = gameplay.Get();
    if (!screen) return;
    screen->TimeCoolDown -= engine::Time::DeltaTime();
    engine::Text* text = time.Get();
    if (screen->TimeCoolDown > 0) {
        if (text) text->SetText(Commons::ChangeFloatToCoolDown(screen->TimeCoolDown));
        return;
    }
    if (text) {
        if (Localization* texts = Localization::Instance()) text->SetText(texts->GetStr(TextId::GIFT_READY));
    }
    if (checkDone) SetActiveAnimGift(true);
    // Must follow the call above, which sets the flag to true; cleared before it, the animation
    // would be started again every frame.
    checkDone = false;
}

void GiftCoolDown::SetActiveAnimGift(bool isActive) {
    if (engine::AttentionAnimator* anim = animator.Get()) {
        if (isActive)
            anim->Play(ATTENTION_ANIMATION);
        else
            anim->Stop();
    }
    checkDone = true;
    // Stopping in mid-swing could leave the object tilted, so it is set upright again.
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

void GiftCoolDown::ResetTime() {
    Gameplay* screen = gameplay.Get();
    if (!screen) return;
    screen->TimeCoolDown = StoredCountdown();
    if (engine::Text* text = time.Get()) text->SetText(Commons::ChangeFloatToCoolDown(screen->TimeCoolDown));
}

} // namespace Vestiary
