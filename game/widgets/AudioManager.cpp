#include "game/widgets/AudioManager.h"

#include "engine/ui/Image.h"

namespace {
// A handle, not a pointer: once the manager is destroyed (a new scene, a restart) Instance answers none
// and the next manager created claims it.
engine::Ref<AudioManager> g_instance;
} // namespace

AudioManager* AudioManager::Instance() {
    return g_instance.Get();
}

void AudioManager::Awake() {
    if (!g_instance) g_instance = AsRef<AudioManager>();
}

void AudioManager::PlaySoundClickButton() {
    PlayEffect(ClickButton);
}

void AudioManager::PlaySoundClickItem() {
    PlayEffect(ClickItem);
}

void AudioManager::PlaySoundCamera() {
    PlayEffect(Camera);
}

void AudioManager::PlaySoundSaveDoll() {
    PlayEffect(SaveDoll);
}

void AudioManager::PlayEffect(const engine::AudioClipPtr& clip) {
    if (!IsSoundOn || !clip) return;
    if (engine::AudioSource* source = sfxSource.Get()) source->PlayOneShot(clip);
}

void AudioManager::PlayMusicHome() {
    engine::AudioSource* source = musicSource.Get();
    if (!HomeBackGround || !source) return;
    if (source->IsPlaying() && source->Clip() == HomeBackGround) return;
    PlayMusic(HomeBackGround);
}

void AudioManager::PlayMusicGamePlay() {
    if (BackGround) PlayMusic(BackGround);
}

void AudioManager::PlayMusic(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = musicSource.Get();
    if (!source) return;
    source->SetClip(clip);
    source->Play();
}

void AudioManager::ToggleMusic() {
    // Without a music source the button still silences the effects, so it never looks dead.
    engine::AudioSource* source = musicSource.Get();
    const bool muted = source ? !source->Mute() : IsSoundOn;
    if (source) source->SetMute(muted);
    IsSoundOn = !muted;
    if (engine::Image* icon = SoundOfHome.Get()) icon->SetSprite(muted ? ImgSoundOff : ImgSoundOn);
}

void AudioManager::ToggleSFX() {
    if (engine::AudioSource* source = sfxSource.Get()) source->SetMute(!source->Mute());
}
