/*
 * Builds the audio object: a manager with two child sources, one for music and one for effects,
 * plus the clips and icons it uses. Build returns the manager to its caller once all of these are
 * set.
 */
#include "game/layout/AudioLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "game/widgets/AudioManager.h"

namespace AudioLayout {

namespace {
// Music sits under the effects so clicks stay clear over it.
constexpr float MUSIC_VOLUME = 0.6f;

// Each source sits on a child object of its own, so music and effects keep separate loop and
// volume settings. The result is a Ref, which the manager's source fields are set from.
engine::Ref<engine::AudioSource> AddSource(engine::GameObject* parent, const char* name, bool loop,
                                           float volume) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    source->SetVolume(volume);
    return source->AsRef<engine::AudioSource>();
}
} // namespace

AudioManager* Build() {
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    auto* audio = go->AddComponent<AudioManager>();
    // Music repeats at volume 0.6, while the effects source below plays without looping at 1.
    audio->musicSource = AddSource(go, "musicSource", true, MUSIC_VOLUME);
    audio->sfxSource = AddSource(go, "sfxSource", false, 1);
    audio->HomeBackGround = engine::AudioClip::Load("Sounds/MusicHome.wav");
    audio->BackGround = engine::AudioClip::Load("Sounds/MusicGameplay.wav");
    audio->ClickButton = engine::AudioClip::Load("Sounds/ClickButton.wav");
    audio->ClickItem = engine::AudioClip::Load("Sounds/ClickItem.wav");
    audio->Camera = engine::AudioClip::Load("Sounds/Camera.wav");
    audio->SaveDoll = engine::AudioClip::Load("Sounds/SaveDoll.wav");
    audio->ImgSoundOn = engine::Pictures::Load("Pictures/UI/SoundOn.svg");
    audio->ImgSoundOff = engine::Pictures::Load("Pictures/UI/SoundOff.svg");
    return audio;
}

} // namespace AudioLayout
