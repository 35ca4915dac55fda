#pragma once
// The simulated consent SDK. The setting "consent" decides what the player's region and answer are:
//   "not-required"     (default) no form; ads can be requested
//   "required-accept"  a form is shown; headless it accepts by itself after AUTO_ANSWER_SECONDS
//   "required-deny"    a form is shown; headless it refuses by itself after AUTO_ANSWER_SECONDS
//   "error"            the consent-information update fails; ads cannot be requested
// A tap on the form's buttons answers it in any run; only headless runs answer by themselves, so a
// script need not tap. An unknown value counts as not-required, with a warning.
//
// Completions are delivered on the main thread by this component's Update, never from inside the call
// that asked for them; the form's completion comes with the answer. The answer lasts for the run: the
// setting is read again at the next launch.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "platform/services/ConsentTypes.h"
#include "platform/services/EventQueue.h"

namespace platform {

class ConsentForm;

class ConsentInformation : public engine::Singleton<ConsentInformation> {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    // Real seconds a headless form waits before answering by itself (the game is paused meanwhile).
    static constexpr float AUTO_ANSWER_SECONDS = 1;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCompletion done);
    // Shows the form when the last update said one is required; completes at once (next frame) otherwise.
    void LoadAndShowConsentFormIfRequired(ConsentCompletion done);
    bool CanRequestAds() const;

    // What the last update was asked with (tests and diagnostics).
    const std::optional<ConsentRequestParameters>& LastRequest() const { return _lastRequest; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Post(std::function<void()> completion);
    void Answered(bool accepted, ConsentCompletion done);

    Status _status = Status::Unknown;
    bool _accepted = false;
    std::optional<ConsentRequestParameters> _lastRequest;
    EventQueue _completions{*this};
    engine::Ref<ConsentForm> _form;
};

} // namespace platform
