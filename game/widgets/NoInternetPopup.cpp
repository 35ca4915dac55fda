/*
 * Answers the try-again button by testing the connection and re-arming the watcher.
 */
#include "game/widgets/NoInternetPopup.h"

#include "engine/core/Log.h"
#include "game/widgets/NoInternet.h"
#include "platform/device/Device.h"

void NoInternetPopup::OnClickTryAgain() {
    if (platform::Device::IsNetworkReachable())
        OnClickHide(nullptr);
    else
        engine::Debug::Log("Error. Check internet connection!");
    // With no watcher alive there is nothing to arm.
    if (NoInternet* watcher = NoInternet::Instance()) watcher->CheckShowNoInternet = true;
}
