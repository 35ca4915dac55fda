/*
 * Plays a clip on a mixer channel and keeps a separate, clock-based record of it. Play writes the
 * record first and takes a channel only if the clip has decoded data and the mixer is open;
 * IsPlaying reads the record and never asks the mixer.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
int MixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    if (!_clip) return;
    _playStarted = Time::UnscaledTime();
    _playLooping = _loop;
    if (_clip->Native() && Audio::IsOpen()) {
        // The first -1 asks for any free channel. If none is free the result is -1, ApplyVolume
        // does nothing, and IsPlaying still follows the clock.
        _channel = Mix_PlayChannel(-1, _clip->Native(), _loop ? -1 : 0);
        ApplyVolume();
    }
}

void AudioSource::Stop() {
    // The channel may since have been taken by another sound; only halt it while it plays ours.
    if (_channel >= 0 && Audio::IsOpen() && _clip && Mix_GetChunk(_channel) == _clip->Native())
        Mix_HaltChannel(_channel);
    _channel = -1;
    _playStarted = -1;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || _mute || !clip->Native() || !Audio::IsOpen()) return;
    int channel = Mix_PlayChannel(-1, clip->Native(), 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(_volume * volumeScale));
}

bool AudioSource::IsPlaying() const {
    if (_playStarted < 0) return false;
    if (_playLooping) return true;
    // A 2 second clip started at 10 counts as playing until 12; a clip of length 0 never does.
    return _clip && Time::UnscaledTime() - _playStarted < _clip->Length();
}

void AudioSource::ApplyVolume() {
    if (_channel >= 0 && Audio::IsOpen() && _clip && Mix_GetChunk(_channel) == _clip->Native())
        Mix_Volume(_channel, _mute ? 0 : MixerVolume(_volume));
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
