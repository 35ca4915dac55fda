#pragma once
// AudioManager: the game's music and sound effects, and the home screen's sound toggle.
//   Instance()  the first audio manager created claims it at Awake and keeps it while it lives; a later
//               one never takes it over. None when no audio manager lives, so callers check it.
//   Start       plays the home music (PlayMusicHome).
// The sources, clips and sprites are set by the layout; any of them may be missing, and an operation whose
// source or clip is missing does nothing. Nothing here is stored: every run starts with sound on.
// Main thread only.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class AudioManager : public engine::Component {
public:
    static AudioManager* Instance();

    engine::Ref<engine::AudioSource> musicSource; // the looping music
    engine::Ref<engine::AudioSource> sfxSource;   // one-shot effects
    bool IsSoundOn = true;                        // effects play only while true
    engine::AudioClipPtr BackGround;              // music of the dress-up screen
    engine::AudioClipPtr ClickButton;
    engine::AudioClipPtr Camera;
    engine::AudioClipPtr SaveDoll;
    engine::AudioClipPtr ClickItem;
    engine::SpritePtr ImgSoundOn;
    engine::SpritePtr ImgSoundOff;
    engine::Ref<engine::Image> SoundOfHome; // the toggle's icon on the home screen; set by the home layout
    engine::AudioClipPtr HomeBackGround;    // music of the home screen

    // One-shot effects on sfxSource, only while IsSoundOn.
    void PlaySoundClickButton();
    void PlaySoundClickItem();
    void PlaySoundCamera();
    void PlaySoundSaveDoll();

    // Starts HomeBackGround on musicSource, unless that is what it is already playing.
    void PlayMusicHome();
    // Switches musicSource to BackGround and plays it from the start, even when it already plays.
    void PlayMusicGamePlay();
    // The home screen's sound button: mutes or unmutes the music, and the effects with it (IsSoundOn
    // follows the music), and shows ImgSoundOff or ImgSoundOn on SoundOfHome.
    void ToggleMusic();
    // Mutes or unmutes sfxSource alone; IsSoundOn and the icon stay as they are.
    void ToggleSFX();

protected:
    void Awake() override;
    void Start() override { PlayMusicHome(); }

private:
    void PlayEffect(const engine::AudioClipPtr& clip);
    void PlayMusic(const engine::AudioClipPtr& clip);
};
