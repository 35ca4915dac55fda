/*
 * Polls the connection and the tap count each frame while armed.
 */
#include "game/widgets/NoInternet.h"

#include "platform/device/Device.h"

namespace {
constexpr int DRESS_TAPS_BEFORE_DIALOG = 3;
}

void NoInternet::Update() {
    if (!CheckShowNoInternet || platform::Device::IsNetworkReachable()) return;
    if (CountClickDress < DRESS_TAPS_BEFORE_DIALOG) return;
    // Disarmed before the call, so the dialog opens once and not every frame.
    CheckShowNoInternet = false;
    if (_showPopup) _showPopup();
}
