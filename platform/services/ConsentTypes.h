#pragma once
// What the simulated consent SDK is asked with and answers: request parameters, its debug settings and
// the error a completion may carry.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    ConsentDebugGeography DebugGeography = ConsentDebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> DebugSettings;
};

struct ConsentError {
    int ErrorCode = 0;
    std::string Message;
};

// A completion: none when the step succeeded.
using ConsentCompletion = std::function<void(const std::optional<ConsentError>&)>;

} // namespace platform
