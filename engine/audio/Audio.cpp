#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::Audio {

namespace {
bool g_open = false;
}

bool Open(bool headless) {
    if (g_open) return true;
    // Headless runs still mix, into SDL's dummy driver, so the same code paths run as in a window.
    if (headless)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: cannot open the mixer, playing silently: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    g_open = true;
    return true;
}

void Close() {
    if (!g_open) return;
    Mix_HaltChannel(-1);
    // Clips decoded for this device's format are no use to another one.
    AudioClip::ClearCache();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool IsOpen() {
    return g_open;
}

} // namespace engine::Audio
