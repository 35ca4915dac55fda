#pragma once
// Inside the render module: which devices are alive, so textures never free an SDL texture whose
// renderer (and with it the texture) is already gone.
namespace engine::detail {

void RegisterDevice(unsigned serial);
void UnregisterDevice(unsigned serial);
bool IsDeviceAlive(unsigned serial);
unsigned NextDeviceSerial();

} // namespace engine::detail
