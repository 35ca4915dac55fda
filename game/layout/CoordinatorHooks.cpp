#include "game/layout/CoordinatorHooks.h"

#include <functional>
#include <string>
#include <utility>

#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/home/Home.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/Rewarded.h"
#include "game/widgets/NoInternet.h"

namespace CoordinatorHooks {
namespace {

void Toast(const std::string& message) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowToast(message);
}

} // namespace

void HookNoInternet(NoInternet& watcher) {
    watcher.SetShowPopup([] {
        if (UIManager* ui = UIManager::Instance()) ui->ShowNoInternetPopup();
    });
}

void HookAds(KelvaneSDK::Interstitials& interstitials, KelvaneSDK::Rewarded& rewarded) {
    interstitials.SetScreenCover(
        [](bool isResume, std::function<void()> then) {
            if (UIManager* ui = UIManager::Instance())
                ui->ShowTransitionToAds(isResume, std::move(then));
            else if (then)
                then();
        },
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->ResetTransitionAds();
        });
    rewarded.SetToast(Toast);
}

void HookGameplay(Vestiary::Gameplay& gameplay) {
    gameplay.SetToast(Toast);
    gameplay.SetOpenRewardOnline([] {
        if (UIManager* ui = UIManager::Instance()) ui->OnEnableRewardAds();
    });
}

void HookHome(Home& home) {
    home.SetScreenHooks({.toast = Toast,
                         .displayTransition =
                             [](std::function<void()> action) {
                                 if (UIManager* ui = UIManager::Instance())
                                     ui->DisplayTransition(true, std::move(action));
                                 else if (action)
                                     action();
                             },
                         .changeToGamePlay =
                             [] {
                                 if (UIManager* ui = UIManager::Instance()) ui->ChangeToGamePlay();
                             },
                         .displayDelete =
                             [](bool isEnable) {
                                 if (UIManager* ui = UIManager::Instance()) ui->DisplayDelete(isEnable);
                             }});
}

} // namespace CoordinatorHooks
