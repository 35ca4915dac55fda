/*
 * Connects the ads, the network watcher, the dress-up screen and the home to the screen
 * coordinator through callbacks. Each callback looks up its singleton when it runs, not when it is
 * hooked, and skips the call if there is none. Hooking can therefore come before the singletons a
 * callback uses, except in HookHome, which also sets hooks on UIManager itself and needs it to
 * exist by then.
 */
#include "game/layout/CoordinatorHooks.h"

#include <functional>
#include <string>
#include <utility>

#include "game/coordinator/UIManager.h"
#include "game/dressup/Gameplay.h"
#include "game/home/Home.h"
#include "game/sdk/AppOpenAdManager.h"
#include "game/sdk/Interstitials.h"
#include "game/sdk/Rewarded.h"
#include "game/widgets/NoInternet.h"
#include "game/widgets/TutorialManager.h"

namespace CoordinatorHooks {
namespace {

// Shared by the rewarded ads, the dress-up screen and the home; without a UIManager the message is
// dropped.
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
            // The continuation has to run even when no UIManager can draw the cover, or whatever
            // waits behind it would never go on. It is tested first because calling an empty
            // std::function throws.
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
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new hook has to be added at its declared place, not simply at the end.
    gameplay.SetLeaveHooks({.setDoneTutorial2 =
                                [] {
                                    if (TutorialManager* tutorial = TutorialManager::Instance())
                                        tutorial->SetDoneTutorial2();
                                },
                            .displayTransition =
                                [](std::function<void()> action) {
                                    if (UIManager* ui = UIManager::Instance())
                                        ui->DisplayTransition(true, std::move(action));
                                },
                            .changeSceneToHome =
                                [] {
                                    if (UIManager* ui = UIManager::Instance()) ui->ChangeSceneToHome();
                                },
                            .setTus4 =
                                [] {
                                    if (Home* home = Home::Instance()) home->SetTus4();
                                }});
}

void HookHome(Home& home) {
    home.SetScreenHooks({.toast = Toast,
                         .displayTransition =
                             [](std::function<void()> action) {
                                 // The action carries the real work, such as opening a doll for
                                 // editing from ItemModelInHome. Without a UIManager it runs at
                                 // once with no curtain, so the tap still has its effect.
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
    // The way back from the dress-up screen refreshes the doll list and the placed copies of an edit.
    if (UIManager* ui = UIManager::Instance())
        ui->SetHomeHooks({.resetDataInFile =
                              [] {
                                  if (Home* home = Home::Instance()) home->ResetDataInFile();
                              },
                          .updateDollWhenEdit =
                              [] {
                                  if (Home* home = Home::Instance()) home->UpdateDollWhenEdit();
                              }});
}

void HookAppOpenAds(AppOpenAdManager& manager) {
    manager.SetLoadingScreen(
        [] {
            // Without a UIManager the answer is false, the same as when CheckLoading says no.
            const UIManager* ui = UIManager::Instance();
            return ui && ui->CheckLoading();
        },
        [] {
            if (UIManager* ui = UIManager::Instance()) ui->ForceDoneLoad();
        });
    manager.SetVersionText([](bool isShow) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowVersionText(isShow);
    });
}

} // namespace CoordinatorHooks
