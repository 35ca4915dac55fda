/*
 * Checks one key and value against a table that gives each key a kind of value, and words the
 * error when they don't fit. Names under "remote." other than remote.fetch are settled before the
 * table is consulted. A new key needs only a row in KEYS, unless its values are of a new kind.
 */
#include "app/SimKeys.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "app/Quoted.h"
#include "platform/device/Device.h"

namespace {

enum class ValueKind { Choice, Number, LocalTime, AnyText };

struct SimKey {
    std::string_view key;
    ValueKind kind;
    // Read only for Choice; rows of the other kinds leave it empty.
    std::initializer_list<std::string_view> choices;
};

const std::array<SimKey, 13> KEYS{{
    {"network", ValueKind::Choice, {"on", "off"}},
    {"clock", ValueKind::LocalTime, {}},
    {"language", ValueKind::AnyText, {}},
    {"disk-free", ValueKind::Number, {}},
    {"ads.interstitial", ValueKind::Choice, {"fill", "nofill", "showfail"}},
    {"ads.rewarded", ValueKind::Choice, {"fill", "nofill", "showfail", "close-first"}},
    {"ads.banner", ValueKind::Choice, {"fill", "nofill"}},
    {"ads.appopen", ValueKind::Choice, {"fill", "nofill", "late"}},
    {"ads.duration", ValueKind::Number, {}},
    {"consent", ValueKind::Choice, {"not-required", "required-accept", "required-deny", "error"}},
    {"analytics", ValueKind::Choice, {"ok", "unavailable"}},
    {"remote.fetch", ValueKind::Choice, {"ok", "fail", "throttled", "pending"}},
    {"gallery", ValueKind::Choice, {"granted", "denied"}},
}};

// from_chars takes no leading space or plus sign and stops at the first character that doesn't
// fit, so the end check refuses "5s". It does accept "inf" and "nan", hence isfinite.
bool IsNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= 0;
}

} // namespace

std::optional<std::string> CheckSimSetting(std::string_view key, std::string_view value) {
    if (key.starts_with("remote.") && key != "remote.fetch") {
        // 7 is the length of "remote.", so the bare prefix is an error; with a name after it, any
        // value passes, even an empty one.
        if (key.size() == 7) return "sim key \"remote.\" needs the name of a remote key";
        return std::nullopt;
    }
    for (const SimKey& known : KEYS) {
        if (known.key != key) continue;
        switch (known.kind) {
        case ValueKind::Choice:
            for (std::string_view choice : known.choices)
                if (choice == value) return std::nullopt;
            {
                // Joins the choices in table order: for network the message lists "on, off" before
                // the rejected value.
                std::string allowed;
                for (std::string_view choice : known.choices)
                    allowed += (allowed.empty() ? "" : ", ") + std::string(choice);
                return "sim " + std::string(key) + " takes " + allowed + ", not " + Quoted(value);
            }
        case ValueKind::Number:
            if (IsNumber(value)) return std::nullopt;
            return "sim " + std::string(key) + " takes a number, not " + Quoted(value);
        case ValueKind::LocalTime:
            // The clock's own reading: a date it would refuse (February 30) fails here, not silently there.
            if (platform::Device::ParseLocalTime(value)) return std::nullopt;
            // The key is written out because clock is the only LocalTime row; another such row
            // would need its own name here.
            return "sim clock takes a local time YYYY-MM-DDTHH:MM:SS, not " + Quoted(value);
        case ValueKind::AnyText:
            if (!value.empty()) return std::nullopt;
            return "sim " + std::string(key) + " needs a value";
        }
    }
    // Every kind returns from the switch, so this is reached only when no row has the key.
    return "unknown sim key " + Quoted(key);
}
