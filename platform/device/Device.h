#pragma once
// The device facts and services the game relies on, in one place. Each service asks the simulation
// settings (SimSettings) at the moment it acts and answers from the real device when its key is unset:
//   "clock"      local time "YYYY-MM-DDTHH:MM:SS", from then on advancing with AdvanceClock
//   "language"   the system language's name ("English", "Russian", "Ukrainian", ...)
//   "disk-free"  free megabytes
//   "network"    "on" or "off"
// Main thread only, except where a function says otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Device {

// Headless runs are reproducible: the random sources start from a fixed seed and no URL leaves the game.
// In a window they start from the system's entropy and URLs open in the desktop's handler. Default: headless.
void SetHeadless(bool headless);
bool IsHeadless();

// ---- Local clock
struct LocalTime {
    int year = 1970, month = 1, day = 1; // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    double fraction = 0; // of the second, 0 <= fraction < 1
};
// Now in local time: the real clock, or the "clock" setting plus the unscaled time fed since it was set.
LocalTime Now();
// Now as seconds since 1970-01-01T00:00:00 of the same local calendar (no time zone applied), for
// arithmetic such as "load time + 4 hours".
double NowSeconds();
// The frame loop feeds every frame's unscaled seconds here; only the simulated clock moves with it,
// so a headless run sees the same times every run. Setting "clock" again restarts from the new value.
void AdvanceClock(double unscaledSeconds);
// "YYYY-MM-DDTHH:MM:SS" (range-checked, February 29 only in leap years); nullopt when malformed.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

// ---- System language
// The name of the system language: the "language" setting, else from LC_ALL, LC_MESSAGES or LANG (the
// first that is set and not empty). "C" and "POSIX" are English; an unknown code is "Unknown".
std::string SystemLanguage();
// A locale ("ru_RU.UTF-8", "uk", "pt_BR@euro") to its language's English name.
std::string LanguageNameFromLocale(std::string_view locale);

// ---- Application
std::string AppVersion();

// ---- Free disk space
// Megabytes (2^20 bytes) free to this user on the data directory's file system, or the "disk-free"
// setting. 0 (with an error line) when the figure cannot be read, so callers that guard a write refuse it.
std::int64_t FreeDiskMegabytes();

// ---- Network
// False only when the "network" setting is "off"; a real device is taken as reachable.
bool IsNetworkReachable();

// ---- URL opener
// Logs the URL and records it; in a window also hands it to xdg-open (as its own argument, no shell).
// False when the URL is refused (empty, control characters, a leading '-') or the opener cannot start.
bool OpenUrl(std::string_view url);
std::string LastOpenedUrl(); // "" before the first call

// ---- Random
// Uniform in [min, max] for floats and [min, max) for integers (min when the range is empty).
float RandomRange(float min, float max);
int RandomRange(int min, int max);
void SeedRandom(std::uint64_t seed); // restarts both the random numbers and the UUIDs
// A random (version 4) UUID in its 36-character lower-case hyphenated form.
std::string NewUuid();

} // namespace platform::Device
