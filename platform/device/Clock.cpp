/*
 * Supplies local time, either from the system or from a simulated clock. Now and AdvanceClock both
 * call Sync first, which takes up a changed "clock" setting, so no call works from a stale base.
 * The simulated time is a base in whole seconds plus fed nanoseconds, turned back into calendar
 * fields by FromSeconds. All of this state sits in the one global g_sim, without locking.
 */
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

namespace platform::Device {
namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar, and back (H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // era 4, year 369 of the era, day 306 of the year and day 135080 of the era; 4 * 146097 +
    // 135080 - 719468 = 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, LocalTime& time) {
    days += 719468;
    // Division truncates towards zero, so negative days are shifted first to land in the era
    // below.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Month indexes 0 to 9 are March to December; 10 and 11 are January and February, which belong
    // to the next calendar year, hence the added 1 below.
    time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2));
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

double ToSeconds(const LocalTime& time) {
    return static_cast<double>(DaysFromCivil(time.year, time.month, time.day)) * 86400.0 +
           time.hour * 3600.0 + time.minute * 60.0 + time.second + time.fraction;
}

LocalTime FromSeconds(std::int64_t whole, double fraction) {
    LocalTime time;
    time.fraction = fraction;
    std::int64_t days = whole / 86400, rest = whole % 86400;
    // Before 1970 the remainder is negative: -1 gives day 0 and rest -1, corrected to day -1 and
    // 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilFromDays(days, time);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest / 60 % 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

LocalTime RealNow() {
    timespec now{};
    // One reading supplies both the whole seconds and the fraction, so they cannot fall on
    // different sides of a second's boundary.
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,    local.tm_hour,
            local.tm_min,         local.tm_sec,     now.tv_nsec / 1e9};
}

// The simulated clock: the moment "clock" names, plus the unscaled time fed since it was set.
struct SimClock {
    bool active = false;
    bool restart = false;  // "clock" was set again, perhaps to the same text
    std::string text;      // the setting the base was taken from
    std::int64_t base = 0; // seconds since the epoch of the local calendar
    // Whole nanoseconds, so that sixty steps of 1/60 s add up to at least one second, never 0.999...
    std::int64_t elapsedNanos = 0;
    int listener = 0;

    void Sync() {
        if (listener == 0)
            listener = SimSettings::AddListener([this](const std::string& key, const std::string&) {
                // Only marks the change; the next Sync reads the setting and moves the base.
                if (key == "clock") restart = true;
            });
        std::optional<std::string> setting = SimSettings::Get("clock");
        if (!setting) {
            active = false;
            text.clear();
            return;
        }
        if (!restart && *setting == text) return;
        restart = false;
        // Stored even when it does not parse, so the warning comes once per setting and not on
        // every call.
        text = *setting;
        elapsedNanos = 0;
        std::optional<LocalTime> start = ParseLocalTime(text);
        active = start.has_value();
        if (start)
            base = static_cast<std::int64_t>(ToSeconds(*start));
        else
            engine::Debug::LogWarning("sim clock \"" + text +
                                      "\" is not YYYY-MM-DDTHH:MM:SS; using the real clock");
    }
};

SimClock g_sim;

} // namespace

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    // Exactly YYYY-MM-DDTHH:MM:SS, every field its full width of digits.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // The digit check comes first because from_chars alone would accept a minus sign, or stop
    // early at a stray character and still report success.
    auto field = [&](std::size_t at, std::size_t width, int& value) {
        const char* begin = text.data() + at;
        for (std::size_t i = 0; i < width; ++i)
            if (begin[i] < '0' || begin[i] > '9') return false;
        return std::from_chars(begin, begin + width, value).ec == std::errc();
    };
    LocalTime time;
    if (!field(0, 4, time.year) || !field(5, 2, time.month) || !field(8, 2, time.day) ||
        !field(11, 2, time.hour) || !field(14, 2, time.minute) || !field(17, 2, time.second))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an array index. Hours, minutes and
    // seconds need no lower bound, since the fields hold digits only.
    if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > DaysInMonth(time.year, time.month) ||
        time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return time;
}

LocalTime Now() {
    g_sim.Sync();
    if (!g_sim.active) return RealNow();
    // 1,500,000,000 ns adds 1 whole second and leaves a fraction of 0.5.
    return FromSeconds(g_sim.base + g_sim.elapsedNanos / 1'000'000'000,
                       static_cast<double>(g_sim.elapsedNanos % 1'000'000'000) / 1e9);
}

double NowSeconds() {
    // On the real clock this follows local wall time, so it jumps when the zone's offset changes,
    // as with daylight saving.
    return ToSeconds(Now());
}

void AdvanceClock(double unscaledSeconds) {
    // Sync runs first because it zeroes elapsedNanos for a new setting; afterwards it would
    // discard this frame's time.
    g_sim.Sync();
    // A step of 1/60 s rounds to 16,666,667 ns, so sixty make 1,000,000,020. Zero and negative
    // steps are ignored, so the clock never runs backwards through this call.
    if (unscaledSeconds > 0) g_sim.elapsedNanos += std::llround(unscaledSeconds * 1e9);
}

} // namespace platform::Device
