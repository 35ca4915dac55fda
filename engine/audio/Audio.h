#pragma once
// Audio: the mixer behind every AudioSource. Open picks the real audio device, or SDL's dummy driver
// when headless; when neither opens the game goes on silently (sources still track what they play, so
// the game behaves the same). Main thread only.
namespace engine::Audio {

bool Open(bool headless);
void Close();
bool IsOpen();

} // namespace engine::Audio
