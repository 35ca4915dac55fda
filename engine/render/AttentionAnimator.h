#pragma once
// AttentionAnimator: a looping animation that draws the eye to an object (a button that wants a tap).
//   "pulse"   the local scale breathes between 1 and 1 + Amplitude, relative to the scale at Play
//   "wobble"  the local rotation about Z swings by +/- Amplitude x 100 degrees around its angle at Play
// One cycle lasts Period seconds of unscaled time. Stop, disabling the component or deactivating the
// object puts the scale and rotation back as they were at Play; enabling it again resumes the animation.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AttentionAnimator : public Component {
public:
    // Starts the named animation; an unknown name logs a warning and plays nothing.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return !_playing.empty(); }
    const std::string& Playing() const { return _playing; }

    float Period() const { return _period; }
    void SetPeriod(float seconds) { _period = seconds > 0 ? seconds : 1; }
    float Amplitude() const { return _amplitude; }
    void SetAmplitude(float amplitude) { _amplitude = amplitude; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restore();
    std::string _playing;
    float _period = 0.8f;
    float _amplitude = 0.12f;
    float _time = 0;
    bool _applied = false; // the transform currently carries our offset
    Vector3 _baseScale = Vector3::One();
    Quaternion _baseRotation;
};

} // namespace engine
