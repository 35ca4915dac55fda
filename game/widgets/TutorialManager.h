#pragma once
// TutorialManager: the first run's walk through one loop (a scene singleton). It owns steps 1 and 2:
//   step 1  at tap-to-play, while "Tutorial_1" is 0: the overlay Tus1 with its gliding hand, the dimming
//           mask and the effects point at the home screen's add tile; starting a new doll retires it.
//   step 2  at the fifth dress-up tab click of a run while "Tutorial" is 0 (TabItem::CheckTutorial), and
//           while "Tutorial_2" is 0: the save button pulses; saving and returning home retires it.
// Each step is shown while its flag is 0 and never again once it is 1; the flags persist across runs.
// Steps 3 and 4 belong to the home screen (Home). The layout sets the fields; any may be unset.
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class AttentionAnimator;
class GameObject;
} // namespace engine
class Tutorial_1;

class TutorialManager : public engine::Singleton<TutorialManager> {
public:
    engine::Ref<engine::GameObject> _maskTus1;           // dims the home screen during step 1
    engine::Ref<engine::GameObject> _partical;           // the tutorial's effect
    engine::Ref<engine::GameObject> _particalStar;       // its star effect
    engine::Ref<engine::AttentionAnimator> _btnDownLoad; // on the save button: its pulse
    engine::Ref<Tutorial_1> Tus1;                        // the step-1 overlay

    void SetActiveTutorial_1();
    // Hides the effect every time; the rest happens only while "Tutorial_1" is 0.
    void SetDoneTutorial1();
    void SetActiveTutorial_2();
    void SetDoneTutorial2();
};
