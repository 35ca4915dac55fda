/*
 * Checks the registry of named events through its static calls: who is called, in what order, and
 * what happens with no registry in the scene. Listeners are added under an event name and get an
 * id back, which together with the name removes them again. The tests record calls in local
 * variables that the listeners capture by reference.
 */
#include "game/localization/LanguageEvent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LocalizationFixture.h"

namespace {

using namespace localizationtest;

constexpr const char* NoRegistry =
    "There needs to be one active EventManger script on a GameObject in your scene.";

TEST_F(LocalizationTest, EventsCallTheirListenersInRegistrationOrder) {
    AddRegistry();
    std::vector<std::string> calls;
    LanguageEvent::StartListening("change_lang", [&] { calls.push_back("first"); });
    const auto second = LanguageEvent::StartListening("change_lang", [&] { calls.push_back("second"); });
    LanguageEvent::StartListening("other", [&] { calls.push_back("other"); });
    LanguageEvent::StartListening("change_lang", [&] { calls.push_back("third"); });

    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));

    calls.clear();
    LanguageEvent::TriggerEvent("nobody_listens");
    EXPECT_TRUE(calls.empty());

    LanguageEvent::StopListening("other", second); // wrong event: stays
    LanguageEvent::StopListening("change_lang", second);
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(problemLines.empty());
}

// The first broadcast only adds a listener, so late stays 0. The second one runs it, giving 1, and
// adds another that does not run yet.
TEST_F(LocalizationTest, AListenerAddedDuringABroadcastRunsFromTheNextOne) {
    AddRegistry();
    int late = 0;
    LanguageEvent::StartListening("change_lang",
                                  [&] { LanguageEvent::StartListening("change_lang", [&] { ++late; }); });
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(late, 0);
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(late, 1);
}

TEST_F(LocalizationTest, WithoutARegistryRequestsAreIgnored) {
    int calls = 0;
    LanguageEvent::StopListening("change_lang", 1); // nothing cached yet: silent
    EXPECT_TRUE(problemLines.empty());

    EXPECT_EQ(LanguageEvent::instance(), nullptr);
    LanguageEvent::StartListening("change_lang", [&] { ++calls; });
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(calls, 0);
    // One line each for instance, StartListening and TriggerEvent. The StopListening above added
    // none.
    EXPECT_EQ(CountProblemLines(NoRegistry), 3);

    // A registry made later starts empty.
    AddRegistry();
    LanguageEvent::TriggerEvent("change_lang");
    // The listener offered while there was no registry was dropped, not kept for later.
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalizationTest, ANewRunFindsItsOwnRegistry) {
    LanguageEvent* first = AddRegistry();
    int oldCalls = 0;
    LanguageEvent::StartListening("change_lang", [&] { ++oldCalls; });
    ASSERT_EQ(LanguageEvent::instance(), first);

    // The first registry was already looked up through instance, so a stale cached pointer would
    // show here, either as the wrong address or as a call to the old listener.
    NewScene();
    LanguageEvent* second = AddRegistry();
    EXPECT_EQ(LanguageEvent::instance(), second);
    LanguageEvent::TriggerEvent("change_lang");
    EXPECT_EQ(oldCalls, 0);
}

} // namespace
