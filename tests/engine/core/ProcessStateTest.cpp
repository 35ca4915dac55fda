/*
 * Checks the order in which registered resets run, for a run reset, a process reset and the
 * construction of a Scene. Six resets are registered while the program's statics are set up, and
 * each passes its name to a hook that appends to whichever list the running test has put up. The
 * tests then compare whole lists, so a missing, extra or misplaced reset fails.
 */
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using engine::ResetStage;
namespace ProcessState = engine::ProcessState;

// The registry keeps what registered for the whole process, so these resets only write down their
// name while a test listens.
std::vector<std::string>* g_heard = nullptr;
void Hear(const char* name) {
    if (g_heard) g_heard->push_back(name);
}

// Registered out of stage order, with two resets in one stage.
[[maybe_unused]] const bool g_registered = [] {
    ProcessState::Register(ResetStage::DataDirectory, [] { Hear("data directory"); });
    ProcessState::Register(ResetStage::Singletons, [] { Hear("singletons a"); });
    ProcessState::Register(ResetStage::Input, [] { Hear("input"); });
    ProcessState::Register(ResetStage::Preferences, [] { Hear("preferences"); });
    ProcessState::Register(ResetStage::Singletons, [] { Hear("singletons b"); });
    ProcessState::Register(ResetStage::Time, [] { Hear("time"); });
    return true;
}();

class ProcessStateTest : public ::testing::Test {
protected:
    // The pointer is set for the fixture's lifetime and cleared before the list dies, so a reset
    // that runs between tests writes nothing.
    ProcessStateTest() { g_heard = &heard; }
    ~ProcessStateTest() override { g_heard = nullptr; }
    std::vector<std::string> heard;
};

TEST_F(ProcessStateTest, ResetsRunInStageOrderThenRegistrationOrderAndARunLeavesTheProcessStages) {
    ProcessState::ResetRun();
    EXPECT_EQ(heard, (std::vector<std::string>{"input", "time", "singletons a", "singletons b"}));

    // Without the clear, the second list would still begin with the run's four names.
    heard.clear();
    ProcessState::ResetProcess();
    EXPECT_EQ(heard, (std::vector<std::string>{"input", "time", "singletons a", "singletons b", "preferences",
                                               "data directory"}));
}

TEST_F(ProcessStateTest, ANewSceneIsANewRun) {
    engine::Scene scene;
    // Constructing the scene is enough; no reset is called by hand.
    EXPECT_EQ(heard, (std::vector<std::string>{"input", "time", "singletons a", "singletons b"}));
}

} // namespace
