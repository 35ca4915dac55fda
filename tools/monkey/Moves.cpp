#include "tools/monkey/Moves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/device/Device.h"

namespace monkey {
namespace {

// A release this far above the bottom edge lands on the home's delete bar (DragAndDrop::DELETE_HEIGHT
// is 300 screen pixels; a margin keeps the drop inside it).
constexpr int DELETE_BAND = 260;
constexpr double FRAMES_PER_SECOND = 60;

// How often each kind of move comes, relative to the others.
enum Kind {
    TAP,
    TAP_ANYWHERE,
    DRAG_PLACED,
    SCROLL,
    DRAG_ANYWHERE,
    HOLD,
    WAIT,
    LONG_WAIT,
    VERY_LONG_WAIT,
    BACK,
    TYPE,
    KEY,
    AWAY,
    SETTING,
    KIND_COUNT
};
constexpr std::array<double, KIND_COUNT> WEIGHTS = {40, 10, 6, 6, 4, 2, 14, 4, 0.15, 3, 2, 1, 1, 3};
constexpr std::array<const char*, KIND_COUNT> NAMES = {
    "tap",       "tap anywhere",   "drag placed", "scroll", "drag anywhere", "hold",          "wait",
    "long wait", "very long wait", "back",        "type",   "key",           "away and back", "setting"};

// Texts typed into a focused field: short, Cyrillic, far too long for a chat box, symbols.
constexpr std::array<const char*, 6> TEXTS = {
    "Hi!",
    "Привет, как дела?",
    "a line far too long for any chat box to hold on two lines of its own text",
    "#1 <b>&amp;</b> 100%",
    "ёЁ-Ж",
    "x"};

struct Setting {
    const char* key;
    std::vector<const char*> values;
};

// Settings a move may change. "consent" stays out: its form answers itself after real time, which a
// replay would not repeat.
const std::vector<Setting>& Settings() {
    static const std::vector<Setting> SETTINGS = {
        {"network", {"on", "off"}},
        {"ads.interstitial", {"fill", "nofill", "showfail"}},
        {"ads.rewarded", {"fill", "nofill", "showfail", "close-first"}},
        {"ads.banner", {"fill", "nofill"}},
        {"ads.appopen", {"fill", "nofill", "late"}},
        {"disk-free", {"10", "100000"}},
        {"gallery", {"granted", "denied"}},
        {"remote.fetch", {"ok", "fail"}},
        {"language", {"English", "Russian", "Ukrainian"}},
        {"clock", {}}, // a day on from now
    };
    return SETTINGS;
}

int Uniform(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

double Chance(std::mt19937_64& random) {
    return std::uniform_real_distribution<double>(0, 1)(random);
}

template <class T> const T& Pick(const std::vector<T>& from, std::mt19937_64& random) {
    return from[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(from.size()) - 1))];
}

std::string Point(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

std::string Seconds(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", frames / FRAMES_PER_SECOND);
    return text;
}

std::string Drag(int x, int y, int toX, int toY, int frames) {
    return "drag " + Point(x, y) + " " + Point(toX, toY) + " " + Seconds(frames);
}

// The clock a day or so on from the simulated now; the day of the month wraps at 28, which keeps every
// month's dates valid and still moves the clock forward.
std::string DayLater(std::mt19937_64& random) {
    platform::Device::LocalTime now = platform::Device::Now();
    now.day += Uniform(random, 1, 2);
    if (now.day > 28) {
        now.day = 1;
        if (++now.month > 12) {
            now.month = 1;
            ++now.year;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

std::string SettingLine(std::mt19937_64& random) {
    const Setting& setting = Pick(Settings(), random);
    const std::string value = setting.values.empty() ? DayLater(random) : Pick(setting.values, random);
    return std::string("sim ") + setting.key + " " + value;
}

// A drag that starts on a target and goes a short or a long way, straight or along one axis.
std::string Sweep(const Target& from, int width, int height, std::mt19937_64& random) {
    const double length = Chance(random) < 0.5 ? Uniform(random, 15, 80) : Uniform(random, 150, 700);
    double angle = std::uniform_real_distribution<double>(0, 2 * std::numbers::pi)(random);
    if (Chance(random) < 0.6) angle = Uniform(random, 0, 3) * std::numbers::pi / 2;
    const int toX =
        std::clamp(from.x + static_cast<int>(std::lround(length * std::cos(angle))), 0, width - 1);
    const int toY =
        std::clamp(from.y + static_cast<int>(std::lround(length * std::sin(angle))), 0, height - 1);
    return Drag(from.x, from.y, toX, toY, Uniform(random, 3, 36));
}

// A live control, a control pressed n times before weighing 1 / (1 + n).
const Target& Fresh(const std::vector<Target>& targets, const std::map<std::string, int>& pressed,
                    std::mt19937_64& random) {
    std::vector<double> weights;
    for (const Target& target : targets) {
        auto found = pressed.find(target.path);
        weights.push_back(1.0 / (1 + (found == pressed.end() ? 0 : found->second)));
    }
    return targets[static_cast<std::size_t>(
        std::discrete_distribution<int>(weights.begin(), weights.end())(random))];
}

} // namespace

Move ChooseMove(const Glance& glance, int width, int height, const std::map<std::string, int>& pressed,
                std::mt19937_64& random) {
    std::discrete_distribution<int> kinds(WEIGHTS.begin(), WEIGHTS.end());
    int kind = kinds(random);
    // A focused text field is typed into far more often than chance alone would; with nothing to press
    // (the loading screen, a curtain) waiting is likelier than tapping.
    if (glance.typing && Chance(random) < 0.3) kind = TYPE;
    if (glance.taps.empty() && glance.placed.empty() && Chance(random) < 0.5) kind = WAIT;
    // A move with nothing to act on becomes a blind tap.
    if ((kind == TAP && glance.taps.empty()) || (kind == DRAG_PLACED && glance.placed.empty()) ||
        (kind == SCROLL && glance.scrolls.empty()))
        kind = TAP_ANYWHERE;
    Move move{NAMES[kind], {}, {}};
    auto line = [&](std::string text) { move.lines.push_back(std::move(text)); };
    const int anyX = Uniform(random, 0, width - 1), anyY = Uniform(random, 0, height - 1);
    switch (kind) {
    case TAP: {
        const Target& target = Fresh(glance.taps, pressed, random);
        line("tap " + Point(target.x, target.y) + " # " + target.path);
        move.control = target.path;
        break;
    }
    case TAP_ANYWHERE:
        line("tap " + Point(anyX, anyY));
        break;
    case DRAG_PLACED: {
        const Target& target = Pick(glance.placed, random);
        const bool toDelete = Chance(random) < 0.4;
        const int toY = toDelete ? Uniform(random, height - DELETE_BAND, height - 5) : anyY;
        line(Drag(target.x, target.y, anyX, toY, Uniform(random, 4, 60)));
        break;
    }
    case SCROLL:
        line(Sweep(Pick(glance.scrolls, random), width, height, random));
        break;
    case DRAG_ANYWHERE:
        line(Drag(anyX, anyY, Uniform(random, 0, width - 1), Uniform(random, 0, height - 1),
                  Uniform(random, 2, 60)));
        break;
    case HOLD: {
        const Target* target = glance.taps.empty() ? nullptr : &Pick(glance.taps, random);
        const std::string at = target ? Point(target->x, target->y) : Point(anyX, anyY);
        line("press " + at);
        line("frames " + std::to_string(Uniform(random, 20, 120)));
        line("release " + at);
        break;
    }
    case WAIT:
        line("frames " + std::to_string(Uniform(random, 1, 60)));
        break;
    case LONG_WAIT:
        line("wait " + std::to_string(Uniform(random, 1, 6)));
        break;
    case VERY_LONG_WAIT:
        line("wait " + std::to_string(Uniform(random, 15, 60)));
        break;
    case BACK:
        line("key back");
        break;
    case TYPE:
        line(std::string("type ") +
             TEXTS[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(TEXTS.size()) - 1))]);
        break;
    case KEY:
        line(Chance(random) < 0.5 ? "key enter" : "key backspace");
        break;
    case AWAY:
        line("focus lost");
        line("frames " + std::to_string(Uniform(random, 1, 30)));
        line("focus gained");
        break;
    case SETTING: {
        // The no-internet dialog stays until the network is back; a player would turn it on again.
        const bool offline = std::find(glance.showing.begin(), glance.showing.end(), "NoInternetPopup") !=
                             glance.showing.end();
        line(offline && Chance(random) < 0.5 ? "sim network on" : SettingLine(random));
        break;
    }
    }
    return move;
}

} // namespace monkey
