/*
 * Runs AudioSource and AudioClip against the project's real sound files, each case once with the
 * dummy device open and once with no device. Time passes only through Frames, which steps the
 * scene's loop, so the expectations about playing and finishing are counted in frames and must
 * hold even when nothing can be heard.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

const std::string Sounds = std::string(VESTIARY_SOURCE_ASSETS) + "/Sounds/";

// Runs each case with the dummy audio device and with none at all: the game must behave the same.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            ASSERT_TRUE(Audio::Open(true));
        }
        scene = std::make_unique<Scene>();
        source = GameObject::Create("Audio")->AddComponent<AudioSource>();
    }
    // The order matters: the scene goes first with the source that uses the clips, then the cached
    // clips, and the device they may have been loaded for closes last.
    void TearDown() override {
        scene.reset();
        AudioClip::ClearCache();
        Audio::Close();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }
    std::unique_ptr<Scene> scene;
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, ClipsLoadOnceAndKnowTheirLength) {
    auto click = AudioClip::Load(Sounds + "ClickButton.wav");
    ASSERT_TRUE(click);
    // Loading the same path again must return the same clip object, not an equal copy.
    EXPECT_EQ(AudioClip::Load(Sounds + "ClickButton.wav"), click);
    EXPECT_NEAR(click->Length(), 0.05, 0.01);
    // A clip has native data exactly when a device is open, yet its length is known either way.
    EXPECT_EQ(click->Native() != nullptr, GetParam());
}

TEST_P(AudioSourceTest, LoopingMusicPlaysUntilStoppedAndOneShotsForTheirLength) {
    source->SetClip(AudioClip::Load(Sounds + "MusicHome.wav"));
    source->SetLoop(true);
    source->Play();
    // 600 frames at 60 per second make the ten seconds.
    Frames(600); // ten seconds: longer than the loop itself
    EXPECT_TRUE(source->IsPlaying());
    source->SetMute(true);
    EXPECT_TRUE(source->IsPlaying()); // muted music keeps its place
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Deactivating the object must stop the source without a call to Stop.
    source->GetGameObject().SetActive(false); // a hidden screen's music stops with it
    EXPECT_FALSE(source->IsPlaying());
    source->GetGameObject().SetActive(true);

    source->SetLoop(false);
    source->SetClip(AudioClip::Load(Sounds + "SaveDoll.wav"));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // One second of frames, enough for this clip to run out now that looping is off.
    Frames(60);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(nullptr); // ignored
    source->PlayOneShot(AudioClip::Load(Sounds + "Camera.wav"));
}

TEST_P(AudioSourceTest, MissingSoundGivesNullWithAWarning) {
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels.
    Debug::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    EXPECT_EQ(AudioClip::Load(Sounds + "NoSuchSound.wav"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/Nothing.ogg"), nullptr);
    Debug::SetSink(nullptr);
    EXPECT_EQ(warnings, 2);
    // The fixture's source has never been given a clip in this test.
    source->Play(); // no clip: nothing happens
    EXPECT_FALSE(source->IsPlaying());
}

// The names replace the default numeric suffixes, so a failure tells which setup it came from.
INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

} // namespace
