/*
 * Runs the audio manager on an open mixer with silent clips written to a temporary folder, and
 * checks music, effects and the sound switch. Make builds a manager with its two sources, clips
 * and icon, and the first one made becomes the shared instance. Music is judged by its source's
 * state after simulated frames, effects by the mixer channels that hold their clip. The timing
 * tests rely on the clip length: they act one second before its end and look again half a second
 * after it.
 */
#include "game/widgets/AudioManager.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

namespace {

namespace fs = std::filesystem;

// The mixer plays on real time while the scene runs on simulated time, so every test clip lasts seconds:
// a real 50 ms click could end between the call and the check on a busy machine.
constexpr int ClipSeconds = 5;

void WriteSilentWav(const fs::path& file) {
    // One byte a sample at 8000 Hz for 5 s makes 40000 bytes of sound. The RIFF size of 40036 adds
    // the 4-byte form name, the 24-byte format chunk and the 8-byte data header, but not the first
    // 8 bytes of the file.
    const std::uint32_t rate = 8000, bytes = rate * ClipSeconds;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the value as it lies in memory, which matches the format on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate); // bytes per second
    u16(1);    // block align
    u16(8);    // bits per sample, unsigned: 128 is silence
    out << "data";
    u32(bytes);
    out << std::string(bytes, static_cast<char>(128));
}

// Channels of the mixer now playing this clip.
int Playing(const AudioClipPtr& clip) {
    int count = 0;
    // Asking for -1 channels only returns the current number. Mix_GetChunk may still name a clip
    // that has ended, so the channel must also be playing.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        count += Mix_Playing(channel) && Mix_GetChunk(channel) == clip->Native();
    return count;
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Audio::Open(true));
        // mkdtemp replaces the X's in place, so it needs a writable string rather than a literal.
        std::string pattern = (fs::temp_directory_path() / "vestiary-audio-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        scene = std::make_unique<engine::Scene>();
        audio = Make("AudioManager");
    }
    void TearDown() override {
        // The scene goes first, while the mixer its sources play on is still open; the files go
        // last.
        scene.reset();
        engine::Audio::Close();
        fs::remove_all(dir);
    }

    AudioClipPtr Clip(const std::string& name) {
        fs::path file = dir / (name + ".wav");
        // Several managers ask for the same names, so a file already written is used again.
        if (!fs::exists(file)) WriteSilentWav(file);
        return AudioClip::Load(file.string());
    }

    engine::Ref<AudioSource> Source(engine::GameObject* parent, const char* name, bool loop) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform().SetParent(&parent->GetTransform());
        auto* source = go->AddComponent<AudioSource>();
        source->SetLoop(loop);
        return source->AsRef<AudioSource>();
    }

    // A manager set up as the layout does, with an icon of its own.
    AudioManager* Make(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* manager = go->AddComponent<AudioManager>();
        manager->musicSource = Source(go, "musicSource", true);
        manager->sfxSource = Source(go, "sfxSource", false);
        manager->HomeBackGround = Clip("Home");
        manager->BackGround = Clip("Gameplay");
        manager->ClickButton = Clip("ClickButton");
        manager->ClickItem = Clip("ClickItem");
        manager->Camera = Clip("Camera");
        manager->SaveDoll = Clip("SaveDoll");
        // The two sprites have the same content and no texture; the tests tell them apart only by
        // pointer.
        manager->ImgSoundOn = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}, 128);
        manager->ImgSoundOff = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}, 128);
        auto* icon = engine::GameObject::Create("SoundOfHome")->AddComponent<engine::Image>();
        icon->SetSprite(manager->ImgSoundOn);
        manager->SoundOfHome = icon->AsRef<engine::Image>();
        return manager;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }

    AudioSource& Music() { return *audio->musicSource; }
    const engine::SpritePtr& Icon() { return audio->SoundOfHome->GetSprite(); }

    fs::path dir;
    std::unique_ptr<engine::Scene> scene;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheFirstManagerKeepsTheInstanceWhileItLives) {
    EXPECT_EQ(AudioManager::Instance(), audio);
    // The second manager is made while the first lives, so it neither takes over the instance now
    // nor inherits it when the first is destroyed. The third finds the place empty and takes it.
    AudioManager* second = Make("Second");
    EXPECT_EQ(AudioManager::Instance(), audio);
    engine::DestroyImmediate(&audio->GetGameObject());
    EXPECT_EQ(AudioManager::Instance(), nullptr); // gone, and the second never claimed it
    AudioManager* third = Make("Third");
    EXPECT_EQ(AudioManager::Instance(), third);
    EXPECT_NE(AudioManager::Instance(), second);

    scene = std::make_unique<engine::Scene>(); // a restart: the old run's manager answers none
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(AudioManagerTest, TheFirstFrameStartsTheHomeMusicAndAskingAgainDoesNotRestartIt) {
    // Creating the manager starts nothing; the music begins when the first frame runs its Start.
    EXPECT_FALSE(Music().IsPlaying());
    Frames(1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), audio->HomeBackGround);

    // Played once, so a restart would show as the tune running past its length.
    Music().SetLoop(false);
    // Stopped and started again so that the tune's length is measured from a known moment with
    // looping off.
    Music().Stop();
    audio->PlayMusicHome(); // not playing: starts
    // 240 frames are 4 s of the 5 s tune, and the 90 after the second request bring it to 5.5 s.
    // Left alone, the tune has ended by then; a restart at 4 s would keep it playing until 9 s.
    Frames(60 * ClipSeconds - 60);
    audio->PlayMusicHome(); // still playing: left alone
    Frames(90);
    EXPECT_FALSE(Music().IsPlaying());
    audio->PlayMusicHome(); // ended: starts again
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, GameplayMusicAlwaysStartsFromTheBeginning) {
    Frames(1);
    Music().SetLoop(false);
    audio->PlayMusicGamePlay();
    EXPECT_EQ(Music().Clip(), audio->BackGround);
    // The same timing as for the home music with the opposite result: the restart at 4 s leaves
    // the tune only 1.5 s in, so it still plays.
    Frames(60 * ClipSeconds - 60);
    audio->PlayMusicGamePlay();
    Frames(90);
    EXPECT_TRUE(Music().IsPlaying());

    audio->PlayMusicHome(); // back home: the home tune replaces it
    EXPECT_EQ(Music().Clip(), audio->HomeBackGround);
    // With no gameplay clip the request changes nothing, and the home tune goes on instead of
    // falling silent.
    audio->BackGround = nullptr;
    audio->PlayMusicGamePlay();
    EXPECT_EQ(Music().Clip(), audio->HomeBackGround);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, EachEffectPlaysItsClipOnceAndAMissingClipIsSkipped) {
    // Plain functions rather than member pointers: the sanitizer build misreads calls through those.
    struct Case {
        const char* name;
        void (*play)(AudioManager&);
        AudioClipPtr& (*clip)(AudioManager&);
    };
    const Case cases[] = {
        {"ClickButton", [](AudioManager& a) { a.PlaySoundClickButton(); },
         [](AudioManager& a) -> AudioClipPtr& { return a.ClickButton; }},
        {"ClickItem", [](AudioManager& a) { a.PlaySoundClickItem(); },
         [](AudioManager& a) -> AudioClipPtr& { return a.ClickItem; }},
        {"Camera", [](AudioManager& a) { a.PlaySoundCamera(); },
         [](AudioManager& a) -> AudioClipPtr& { return a.Camera; }},
        {"SaveDoll", [](AudioManager& a) { a.PlaySoundSaveDoll(); },
         [](AudioManager& a) -> AudioClipPtr& { return a.SaveDoll; }},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the pointer, since the manager's own field is set to null further down.
        const AudioClipPtr clip = c.clip(*audio);
        c.play(*audio);
        EXPECT_EQ(Playing(clip), 1);
        EXPECT_TRUE(Music().IsPlaying()); // over the music, not in its place
        EXPECT_EQ(Music().Clip(), audio->HomeBackGround);

        c.clip(*audio) = nullptr;
        // With -1 the mixer counts all playing channels, so an unchanged number means that no clip
        // at all was started. The effect just played is 5 s long and does not drop out in between.
        const int before = Mix_Playing(-1);
        c.play(*audio);
        EXPECT_EQ(Mix_Playing(-1), before);
    }
}

TEST_F(AudioManagerTest, TheSoundButtonSilencesMusicAndEffectsTogether) {
    Frames(1);
    // Music is muted rather than stopped, so it keeps its place, whereas an effect asked for
    // during the silence is not started at all.
    audio->ToggleMusic();
    EXPECT_TRUE(Music().Mute());
    EXPECT_TRUE(Music().IsPlaying()); // muted, keeping its place
    EXPECT_FALSE(audio->IsSoundOn);
    EXPECT_EQ(Icon(), audio->ImgSoundOff);
    audio->PlaySoundClickButton();
    audio->PlaySoundSaveDoll();
    EXPECT_EQ(Playing(audio->ClickButton) + Playing(audio->SaveDoll), 0);

    audio->ToggleMusic();
    EXPECT_FALSE(Music().Mute());
    EXPECT_TRUE(audio->IsSoundOn);
    EXPECT_EQ(Icon(), audio->ImgSoundOn);
    audio->PlaySoundClickButton();
    // Exactly one channel: the click asked for during the silence was not saved up and played
    // late.
    EXPECT_EQ(Playing(audio->ClickButton), 1);
}

TEST_F(AudioManagerTest, TheEffectsToggleMutesOnlyTheEffectsSource) {
    Frames(1);
    // The effects have a mute of their own. IsSoundOn and the icon follow the sound button alone,
    // so neither changes here.
    audio->ToggleSFX();
    EXPECT_TRUE(audio->sfxSource->Mute());
    EXPECT_TRUE(audio->IsSoundOn);
    EXPECT_FALSE(Music().Mute());
    EXPECT_EQ(Icon(), audio->ImgSoundOn);
    audio->PlaySoundClickButton();
    EXPECT_EQ(Playing(audio->ClickButton), 0);

    audio->ToggleSFX();
    audio->PlaySoundClickButton();
    EXPECT_EQ(Playing(audio->ClickButton), 1);
}

TEST_F(AudioManagerTest, AManagerWithoutSourcesOrIconStillTogglesTheEffects) {
    // This manager has clips but neither sources nor an icon, so each call below has to do without
    // them. The sound flag still flips, since it needs no source.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<AudioManager>();
    bare->ClickButton = audio->ClickButton;
    bare->HomeBackGround = audio->HomeBackGround;
    bare->BackGround = audio->BackGround;
    Frames(1); // its Start has no source to play on
    bare->PlayMusicGamePlay();
    bare->PlaySoundClickButton();
    bare->ToggleSFX();
    // The clip is shared with the fixture's manager, so the count of 0 also shows that the click
    // did not reach the other manager's source.
    EXPECT_EQ(Playing(audio->ClickButton), 0);
    bare->ToggleMusic();
    EXPECT_FALSE(bare->IsSoundOn);
    bare->ToggleMusic();
    EXPECT_TRUE(bare->IsSoundOn);

    audio->HomeBackGround = nullptr; // and with sources but no home tune, the first frame plays nothing
    // The frame run above already started this manager's home music, so it is stopped first;
    // otherwise the check would find the old tune playing.
    Music().Stop();
    audio->PlayMusicHome();
    EXPECT_FALSE(Music().IsPlaying());
}

} // namespace
