// The dress-up tab clicks that lead the first-run tutorial to the save button.
#include <gtest/gtest.h>

#include "engine/render/AttentionAnimator.h"
#include "game/persistence/GameConst.h"
#include "game/widgets/TutorialManager.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

class TutorialTabTest : public DressUpTest {};

// Counting every click of the run, the fifth pulses the save button while "Tutorial" is 0; the others,
// and every click once "Tutorial" is 1, leave it alone.
TEST_F(TutorialTabTest, TheFifthTabClickPulsesTheSaveButtonOnlyWhileTheTutorialRuns) {
    auto* tutorial = engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    auto* pulse = engine::GameObject::Create("OnClickTutorial2")->AddComponent<engine::AttentionAnimator>();
    tutorial->_btnDownLoad = pulse->AsRef<engine::AttentionAnimator>();
    auto* tab = engine::GameObject::Create("Tab0")->AddComponent<TabItem>();
    tab->InitTab(Catalog(S::HAT));
    platform::Prefs::SetInt(GameConst::TUTORIDAL_2, 0);

    for (int tutorialDone : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "Tutorial " << tutorialDone);
        platform::Prefs::SetInt(GameConst::ISTUTORIAL, tutorialDone);
        TabItem::indexSelected = 0;
        pulse->SetEnabled(false);
        for (int click = 1; click <= 6; ++click) {
            tab->OnClickTab();
            EXPECT_EQ(tutorialDone == 0 && click == 5, pulse->Enabled()) << "click " << click;
            // Put back at once, so a later click that pulsed again would show.
            pulse->SetEnabled(false);
        }
        EXPECT_EQ(6, TabItem::indexSelected);
    }
}

} // namespace
} // namespace dressuptest
