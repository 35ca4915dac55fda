#pragma once
// LoadingScreen: the bar shown at launch. It fills on a fixed schedule (10 s the first time, 1 to 2 s
// afterwards), not on real progress; ForceDoneLoad cuts it short. Meanwhile the percentage counts to 99
// in 2 s and the loading word cycles through no, one and two dots. When the bar is full the screen fades
// out and deactivates. UpdatePercent drives the bar by explicit fractions instead.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class LoadingScreen : public engine::Component {
public:
    engine::Ref<engine::Image> _loadingProgress; // the bar, by its fill amount
    engine::Ref<engine::Text> _loadingText;
    engine::Ref<engine::Text> _percentTxt;
    engine::Ref<engine::CanvasGroup> _cvGroup;
    int _start = 0; // the percentage shown
    int _end = 99;  // what it counts up to

    bool IsLoadDone = false; // the first run has completed or was forced; never false again

    // Fills the bar; callBack (may be empty) runs once it is full, unless ForceDoneLoad cut in.
    void LoadingEffect(std::function<void()> callBack);
    // Completes the bar in 0.5 s; nothing once a run has completed.
    void ForceDoneLoad();
    void FadeOut();
    // Glides the bar to percent (clamped to 0..1) over 0.5 s; exactly 1 then fades the screen out.
    void UpdatePercent(float percent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine TextPercent();
    engine::Routine TextEffect();
    engine::Routine ManualLoad(float percent);
    void ShowLoadingText();
    void StopDots();

    float _percent = 0;
    std::string _loadingString;
    engine::RoutineHandle _loadingTextEffect;
    engine::RoutineHandle _manualLoadEffect;
    engine::RoutineHandle _loadingTextPercent;
    std::function<void()> _loadingCallBack;
    std::string text; // the localised loading word
};
