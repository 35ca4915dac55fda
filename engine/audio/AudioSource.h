#pragma once
// AudioSource: plays clips from an object. Play starts its Clip (looping when Loop is set, from the start
// even when it is already playing); PlayOneShot plays another clip once over whatever is playing. Volume
// is 0..1; a muted source keeps playing at volume 0, so unmuting resumes where the sound is, and its
// one-shots are silent.
// IsPlaying follows unscaled game time, not the sound card: a looping clip plays until Stop, a one-shot
// for its length, so headless runs answer the same every time. Deactivating, disabling or destroying
// the source stops its sounds.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    // Null clips are ignored.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    void ApplyVolume();
    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    int _channel = -1;         // mixer channel of Play's sound, -1 for none
    double _playStarted = -1;  // unscaled time of Play, -1 when stopped
    bool _playLooping = false; // Loop as it was at Play
};

} // namespace engine
