#include "game/widgets/NoInternet.h"

#include "platform/device/Device.h"

namespace {
constexpr int DressTapsBeforeDialog = 3;
}

void NoInternet::Update() {
    if (!CheckShowNoInternet || platform::Device::IsNetworkReachable()) return;
    if (CountClickDress < DressTapsBeforeDialog) return;
    CheckShowNoInternet = false;
    if (_showPopup) _showPopup();
}
