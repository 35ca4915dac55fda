/*
 * Runs the consent steps against a simulated setting and keeps the resulting status and answer. An
 * update moves the status to not required or required, the form's answer moves it to obtained, and
 * CanRequestAds reads the outcome. An update has to come first: until one succeeds the status is
 * Unknown, and asking for the form completes without showing it.
 */
#include "platform/services/ConsentInformation.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"
#include "platform/services/ConsentForm.h"

namespace platform {
namespace {

enum class Answer { NotRequired, Accept, Deny, Error };

Answer SimulatedAnswer() {
    const std::string value = SimSettings::Get("consent", "not-required");
    if (value == "not-required") return Answer::NotRequired;
    if (value == "required-accept") return Answer::Accept;
    if (value == "required-deny") return Answer::Deny;
    if (value == "error") return Answer::Error;
    engine::Debug::LogWarning("Consent (simulated): unknown consent setting \"" + value +
                              "\", taken as not-required");
    return Answer::NotRequired;
}

void Log(const std::string& line) {
    engine::Debug::Log("Consent (simulated): " + line);
}

} // namespace

void ConsentInformation::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                                  ConsentCompletion done) {
    _lastRequest = parameters;
    const Answer answer = SimulatedAnswer();
    if (answer == Answer::Error) {
        Log("consent information update failed");
        // The status is left as it was: after a first failure it stays Unknown and ads stay off,
        // while an answer already obtained keeps counting.
        Post([done = std::move(done)] {
            if (done) done(ConsentError{2, "consent information could not be reached"});
        });
        return;
    }
    // An obtained answer survives later updates, a refusal too: after a refused form a second
    // update asks for no form, yet CanRequestAds stays false.
    if (_status != Status::Obtained)
        _status = answer == Answer::NotRequired ? Status::NotRequired : Status::Required;
    Log(_status == Status::Required ? "consent information updated: a form is required"
                                    : "consent information updated: no form needed");
    Post([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(ConsentCompletion done) {
    // A second call while the form is up completes without waiting for the player's answer.
    if (_status != Status::Required || _form) {
        if (_form) engine::Debug::LogWarning("Consent (simulated): the form is already up");
        Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    std::optional<bool> autoAnswer;
    // The setting is read again here and anything but required-deny accepts; with a screen
    // autoAnswer stays empty and the form waits for a tap.
    if (Device::IsHeadless()) autoAnswer = SimulatedAnswer() != Answer::Deny;
    Log("showing the consent form");
    const engine::Ref<ConsentInformation> self = AsRef<ConsentInformation>();
    _form = ConsentForm::Open(
                [self, done = std::move(done)](bool accepted) {
                    if (ConsentInformation* sdk = self.Get()) sdk->Answered(accepted, done);
                },
                autoAnswer, AUTO_ANSWER_SECONDS)
                ->AsRef<ConsentForm>();
}

void ConsentInformation::Answered(bool accepted, ConsentCompletion done) {
    // Obtained means answered, not accepted, so _accepted has to be kept beside it.
    _status = Status::Obtained;
    _accepted = accepted;
    Log(accepted ? "the player accepted" : "the player refused");
    Post([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

bool ConsentInformation::CanRequestAds() const {
    return _status == Status::NotRequired || (_status == Status::Obtained && _accepted);
}

void ConsentInformation::Post(std::function<void()> completion) {
    _completions.Post(std::move(completion));
}

void ConsentInformation::Update() {
    _completions.Deliver();
}

void ConsentInformation::OnDestroy() {
    // Completions still queued are dropped uncalled, and the form goes down without an answer.
    _completions.Clear();
    if (ConsentForm* form = _form.Get()) form->Dismiss();
}

} // namespace platform
