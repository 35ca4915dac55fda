/*
 * Runs the consent manager against a simulated consent SDK and checks when the ads continuation
 * fires, whether the game is paused meanwhile, and what the request and the MD5 helper produce.
 * Start writes the SDK's answer into the settings before it creates the manager, so the request
 * finds it there. Frames then advances the scene while the continuation counts into continued and
 * any pause is kept in pausedSeen. Both belong to the fixture, so a test that loops over cases has
 * to reset them itself.
 */
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/sdk/ConsentManager.h"
#include "platform/device/SimSettings.h"
#include "platform/services/ConsentInformation.h"
#include "tests/support/ServiceFilesTest.h"

namespace {

class ConsentManagerTest : public testsupport::ServiceFilesTest {
protected:
    ConsentManager* Start(const char* consent, bool isDebug = false) {
        platform::SimSettings::Set("consent", consent);
        auto* manager = engine::GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
        manager->_isDebug = isDebug;
        manager->InitConsent([this] { ++continued; }, nullptr, nullptr);
        return manager;
    }
    // Runs frames, noting whether the game was ever paused.
    void Frames(int frames) {
        // Frames run singly because a pause that begins and ends within one longer run would be
        // over by the time the scale is read.
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            pausedSeen = pausedSeen || engine::Time::TimeScale() == 0;
        }
    }
    static bool FormUp() { return engine::Scene::Current().Find("ConsentForm") != nullptr; }

    int continued = 0;
    bool pausedSeen = false;
};

TEST_F(ConsentManagerTest, EachAnswerOfTheSdk) {
    struct Case {
        const char* consent;
        bool formShown;
        int continued; // ads start, once, unless the player refused
        bool paused;
    };
    // The two required cases both show the form and pause the game; they differ only in the count,
    // 1 after acceptance and 0 after refusal.
    const std::vector<Case> cases = {
        {"not-required", false, 1, true},
        {"required-accept", true, 1, true},
        {"required-deny", true, 0, true},
        {"error", false, 1, false}, // ads start at once, without a pause
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent);
        NewScene();
        continued = 0;
        pausedSeen = false;
        Start(c.consent);
        bool formSeen = false;
        // At 60 frames a second this is two seconds, enough for the form to come up and be
        // answered automatically.
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            formSeen = formSeen || FormUp();
            if (FormUp()) {
                EXPECT_EQ(engine::Time::TimeScale(), 0) << "the game stands still under the form";
            }
        }
        EXPECT_EQ(formSeen, c.formShown);
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(pausedSeen, c.paused);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_FALSE(FormUp());
    }
}

TEST_F(ConsentManagerTest, ATapAnswersBeforeTheAutomaticAnswer) {
    Start("required-deny");
    Frames(5);
    // Left alone, the setting would refuse. The 120 frames after the tap run past the moment of
    // the automatic answer, so a late refusal would show in CanRequestAds.
    engine::GameObject* accept = engine::Scene::Current().Find("ConsentForm/Accept");
    ASSERT_NE(accept, nullptr);
    accept->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(120);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(platform::ConsentInformation::Instance()->CanRequestAds());
}

TEST_F(ConsentManagerTest, TheContinuationRunsOnceEvenWhenAskedTwice) {
    ConsentManager* manager = Start("not-required");
    // The second continuation adds 10 so that the total tells who ran: 1 is the first alone, 10
    // the second alone, 11 both.
    manager->InitConsent([this] { continued += 10; }, nullptr, nullptr);
    Frames(30);
    EXPECT_EQ(continued, 1);
}

TEST_F(ConsentManagerTest, DebugRequestNamesThisDeviceInTheEea) {
    Start("not-required", true);
    const auto& request = platform::ConsentInformation::Instance()->LastRequest();
    ASSERT_TRUE(request && request->DebugSettings);
    EXPECT_FALSE(request->TagForUnderAgeOfConsent);
    EXPECT_EQ(request->DebugSettings->DebugGeography, platform::ConsentDebugGeography::EEA);
    ASSERT_EQ(request->DebugSettings->TestDeviceHashedIds.size(), 1u);
    const std::string& id = request->DebugSettings->TestDeviceHashedIds.front();
    ASSERT_EQ(id.size(), 32u);
    for (char c : id)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
    EXPECT_EQ(ConsentManager::GetAndroidAdNetworkID(), id) << "the same device, the same id";

    NewScene();
    Start("not-required", false);
    EXPECT_FALSE(platform::ConsentInformation::Instance()->LastRequest()->DebugSettings);
}

TEST_F(ConsentManagerTest, Md5OfKnownTexts) {
    // MD5 pads with one byte and an 8-byte length, so 56 bytes need 65 and spill into a second
    // 64-byte block. The last text has bytes above 0x7f, which go wrong if they are sign-extended.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        // 56 bytes: the length no longer fits in the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a"},
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "8a669e9418750c81ab90ae159a8ec410"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(ConsentManager::Utility::Md5Sum(text), digest) << text;
    // 1000 bytes are 15 full blocks (960) and 40 bytes over, which exercises the loop over many
    // blocks.
    EXPECT_EQ(ConsentManager::Utility::Md5Sum(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
}

} // namespace
