/*
 * Tests components that exist once per scene and are found or created on first use. Instance
 * answers a cached component, else one found on an active object, else one on a new object; once
 * the instance has been destroyed it answers none. Cache and quit flag are kept per type and per
 * family, and a new scene clears both.
 */
#include "engine/core/Singleton.h"
#include "CoreFixture.h"

namespace Vestiary {
class ColorPicker : public engine::Singleton<ColorPicker> {};
} // namespace Vestiary

namespace {

using namespace engine;

class AudioHub : public Singleton<AudioHub> {};
class Mediation : public KV_Singleton<Mediation> {};
// AudioHub reached through the other family's cache.
using AudioHubViaKV = SingletonBase<AudioHub, KVSingletonFamily>;

class SingletonTest : public coretest::CoreTest {};

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheShortTypeName) {
    // Exists looks without creating, so it can be asked before the first Instance call.
    EXPECT_FALSE(Vestiary::ColorPicker::Exists());
    Vestiary::ColorPicker* picker = Vestiary::ColorPicker::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetGameObject().Name(), "ColorPicker");
    EXPECT_TRUE(Vestiary::ColorPicker::Exists());
    EXPECT_EQ(Vestiary::ColorPicker::Instance(), picker);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST_F(SingletonTest, FindsAnActiveObjectBeforeCreatingOne) {
    // The inactive object comes first in the scene, so a search that took it into account would
    // answer it and fail the test.
    GameObject* inactive = GameObject::Create("Off");
    inactive->SetActive(false);
    inactive->AddComponent<AudioHub>();
    GameObject* placed = GameObject::Create("Audio");
    AudioHub* hub = placed->AddComponent<AudioHub>();
    hub->SetEnabled(false);
    EXPECT_EQ(AudioHub::Instance(), hub)
        << "the inactive one is not found; a disabled one on an active object is";
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

TEST_F(SingletonTest, AnswersNoneFromTheDestroyCallOnAndResetKeepsTheQuitFlag) {
    AudioHub* hub = AudioHub::Instance();
    Destroy(&hub->GetGameObject());
    EXPECT_TRUE(AudioHub::IsQuit()) << "set at the destroy call, not at frame end";
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    // Clears the cache but not the quit flag, so the next Instance neither searches nor creates,
    // even after the frame has removed the object.
    AudioHub::Reset();
    Frames(1);
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_FALSE(AudioHub::Exists());
    EXPECT_EQ(scene.ObjectCount(), 0u) << "none answered means none created";
}

TEST_F(SingletonTest, ResetForgetsTheCacheAndTheSceneIsSearchedAgain) {
    AudioHub* first = AudioHub::Instance();
    AudioHub::Reset();
    EXPECT_FALSE(AudioHub::Exists());
    // The object stayed in the scene through the reset, so the new search finds it again and makes
    // no second one.
    EXPECT_EQ(AudioHub::Instance(), first);
}

TEST_F(SingletonTest, FamiliesKeepSeparateCachesAndFlags) {
    AudioHub* viaGame = AudioHub::Instance();
    ASSERT_NE(viaGame, nullptr);
    EXPECT_FALSE(AudioHubViaKV::Exists());
    EXPECT_EQ(AudioHubViaKV::Instance(), viaGame) << "found in the scene, cached separately";
    AudioHub::Reset();
    // Resetting one family leaves the other's cache filled, although both held the same component.
    EXPECT_TRUE(AudioHubViaKV::Exists());
    Mediation* mediation = Mediation::Instance();
    EXPECT_EQ(mediation->GetGameObject().Name(), "Mediation");
    Destroy(&mediation->GetGameObject());
    EXPECT_TRUE(Mediation::IsQuit());
    EXPECT_FALSE(AudioHub::IsQuit());
}

TEST_F(SingletonTest, ANewSceneClearsCachesAndQuitFlags) {
    AudioHub* hub = AudioHub::Instance();
    DestroyImmediate(&hub->GetGameObject());
    ASSERT_TRUE(AudioHub::IsQuit());
    {
        // Constructed while the flag is set. Its block ends before the last check because its
        // destructor makes the fixture's scene current again.
        Scene restarted;
        EXPECT_FALSE(AudioHub::IsQuit());
        EXPECT_FALSE(AudioHub::Exists());
        ASSERT_NE(AudioHub::Instance(), nullptr);
        EXPECT_EQ(restarted.ObjectCount(), 1u);
    }
    EXPECT_EQ(&Scene::Current(), &scene) << "the earlier scene is current again";
}

TEST(ShortTypeNameTest, DropsNamespacesButNotTemplateArguments) {
    EXPECT_EQ(detail::ShortTypeName(typeid(Vestiary::ColorPicker).name()), "ColorPicker");
    EXPECT_EQ(detail::ShortTypeName(typeid(AudioHub).name()), "AudioHub");
    // The cut must stop at the template bracket: cutting at the last "::" would leave
    // "ColorPicker>".
    EXPECT_EQ(detail::ShortTypeName(typeid(Singleton<Vestiary::ColorPicker>).name()),
              "Singleton<Vestiary::ColorPicker>");
}

} // namespace
