#pragma once
// The audio manager with its two sources, clips and toggle icons. The home screen's layout sets its
// SoundOfHome icon and wires its sound button to ToggleMusic.
class AudioManager;

namespace AudioLayout {
AudioManager* Build();
}
