#pragma once
// ChangeScene: a cover that hides itself one second of game time after it is shown, each time it is
// shown. The layout decides where it covers.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class ChangeScene : public engine::Component {
public:
    static constexpr float SHOWN_TIME = 1;

protected:
    void OnEnable() override;

private:
    // Deactivating the cover ends this routine, so a cover shown again gets its full second.
    engine::Routine Dislay();
};
