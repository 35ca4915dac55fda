/*
 * Plays script commands against a running game and stops at the first one that fails. Run hands
 * commands to RunCommand, which has the host build the game if needed, lets Execute do the work
 * and turns the returned Step into an outcome or goes on. Input commands push an event and then
 * run a frame, so a frame has passed before the next command; checks read the scene, preferences,
 * files, events or pixels as they stand, without running a frame. A failed check reports what it
 * found instead.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Quoted.h"
#include "app/SceneProbe.h"
#include "app/ScriptFeed.h"
#include "app/ScriptHost.h"
#include "engine/core/Scene.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace fs = std::filesystem;
using engine::InputEvent;
using engine::Vector2;
using Json = nlohmann::ordered_json;

// What Execute reports back: Next goes on with the script, Stop ends it without a failure, Fail
// ends it with the text in failure. A default Step means Next, which is why finished commands
// return empty braces.
struct ScriptRunner::Step {
    enum Kind { Next, Stop, Fail } kind = Next;
    std::string failure;
    static Step Failed(std::string message) { return {Fail, std::move(message)}; }
};

namespace {

// Floats are stored as 32-bit values; their shortest decimal form ("0.1", not "0.100000001") is what
// the game wrote, so dumps and comparisons use it.
double ShortestDecimal(double stored) {
    char buffer[32];
    // A float 0.1 arrives as about 0.1000000015; narrowed to float it prints as 0.1, which is read
    // back as the double 0.1. Should the conversion to text fail, the stored value stands.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(stored));
    double value = stored;
    if (ec == std::errc()) std::from_chars(buffer, end, value);
    return value;
}

// Saved data may hold bytes that are not UTF-8: dumps and messages show them replaced instead of failing.
std::string Dumped(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

double Rounded(float value) {
    return std::round(value * 100.0) / 100.0;
}

std::optional<platform::Prefs::Entry> FindPref(std::string_view key) {
    for (auto& entry : platform::Prefs::All())
        if (entry.key == key) return entry;
    return std::nullopt;
}

// A preference as the dumps show it: numbers as numbers, strings as strings.
Json PrefValue(const platform::Prefs::Entry& entry) {
    switch (entry.kind) {
    case platform::Prefs::Entry::Kind::Int:
        return entry.intValue;
    case platform::Prefs::Entry::Kind::Float:
        return ShortestDecimal(entry.floatValue);
    case platform::Prefs::Entry::Kind::String:
        return entry.stringValue;
    }
    return nullptr;
}

// Compares by the stored kind, not by the look of expected: an Int 5 holds for "5" but not for
// "5.0", since the whole text must be read as one integer. A String must match to the letter.
bool Holds(const platform::Prefs::Entry& entry, const std::string& expected) {
    switch (entry.kind) {
    case platform::Prefs::Entry::Kind::Int: {
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), value);
        return ec == std::errc() && end == expected.data() + expected.size() && value == entry.intValue;
    }
    case platform::Prefs::Entry::Kind::Float: {
        float value = 0;
        // Read as a float and not a double, so that "0.1" and "0.10" both give the very value a
        // float 0.1 was stored with; there is no tolerance.
        auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), value);
        return ec == std::errc() && end == expected.data() + expected.size() &&
               value == static_cast<float>(entry.floatValue);
    }
    case platform::Prefs::Entry::Kind::String:
        return entry.stringValue == expected;
    }
    return false;
}

Json TreeJson() {
    Json tree = Json::array();
    for (const SceneProbe::ObjectInfo& info : SceneProbe::ActiveObjects()) {
        Json rect = nullptr;
        if (info.rect)
            rect = Json::array({Rounded(info.rect->x), Rounded(info.rect->y), Rounded(info.rect->width),
                                Rounded(info.rect->height)});
        tree.push_back({{"name", info.name},
                        {"path", info.path},
                        {"rect", rect},
                        {"text", info.text ? Json(*info.text) : Json(nullptr)}});
    }
    return tree;
}

Json PrefsJson() {
    Json prefs = Json::object();
    for (const auto& entry : platform::Prefs::All())
        prefs[entry.key] = PrefValue(entry);
    return prefs;
}

// Run uses this to find where the start-up settings end. A new command that advances a frame must
// be listed, or sim lines below it could be carried out before it.
bool RunsFrames(CommandKind kind) {
    switch (kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
    case CommandKind::Tap:
    case CommandKind::Press:
    case CommandKind::Move:
    case CommandKind::Release:
    case CommandKind::Drag:
    case CommandKind::TapName:
    case CommandKind::Type:
    case CommandKind::Key:
        return true;
    default:
        return false;
    }
}

engine::Key KeyNamed(const std::string& name) {
    if (name == "back") return engine::Key::Back;
    if (name == "enter") return engine::Key::Enter;
    return engine::Key::Backspace;
}

// What the screen shows instead of expected: the near misses first (one text holding the other), then
// the first texts in scene order.
std::string ShownTexts(const std::string& expected) {
    constexpr int MAX_LISTED = 12;
    std::string near, shown;
    int listed = 0;
    for (const auto& info : SceneProbe::ActiveObjects()) {
        if (!info.text) continue;
        const std::string& text = *info.text;
        // An empty text is left out because find locates an empty string in any text, so it would
        // count as near to everything.
        bool isNear = !text.empty() &&
                      (text.find(expected) != std::string::npos || expected.find(text) != std::string::npos);
        if (isNear) near += (near.empty() ? "" : ", ") + Quoted(text);
        // The first twelve texts are listed, the thirteenth adds the dots once, and later ones add
        // nothing; near matches are still gathered from all of them.
        if (listed < MAX_LISTED)
            shown += (shown.empty() ? "" : ", ") + Quoted(text);
        else if (listed == MAX_LISTED)
            shown += ", ...";
        ++listed;
    }
    if (shown.empty()) return "no text is shown";
    return (near.empty() ? "" : "near: " + near + "; ") + "shown: " + shown;
}

// What was sent instead of expected: the near misses first (one name holding the other), then the
// latest events.
std::string SentNames(const std::vector<SentEvents::Event>& events, const std::string& expected) {
    constexpr std::size_t MAX_LISTED = 12;
    if (events.empty()) return "no event was sent";
    std::string near, latest;
    for (const SentEvents::Event& event : events)
        if (event.name.find(expected) != std::string::npos || expected.find(event.name) != std::string::npos)
            near += (near.empty() ? "" : ", ") + Quoted(event.name);
    // With 15 events first is 3, so the last twelve are listed and the message opens with dots;
    // with 12 or fewer it is 0 and all are listed.
    const std::size_t first = events.size() > MAX_LISTED ? events.size() - MAX_LISTED : 0;
    for (std::size_t i = first; i < events.size(); ++i)
        latest += (latest.empty() ? "" : ", ") + Quoted(events[i].name);
    return (near.empty() ? "" : "near: " + near + "; ") + (first ? "latest sent: ..., " : "sent: ") + latest;
}

// "RRGGBB" of a pixel, upper case.
std::string HexColour(const std::uint8_t* rgb) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string hex;
    for (int i = 0; i < 3; ++i) {
        hex += DIGITS[rgb[i] >> 4];
        hex += DIGITS[rgb[i] & 15];
    }
    return hex;
}

// Empty when the screen's pixel at (x, y), as the next shot would show it, is within tolerance of
// RRGGBB in each channel; else what was found.
std::optional<std::string> PixelMismatch(int x, int y, const std::string& expected, int tolerance) {
    if (!engine::RenderDevice::HasCurrent()) return "there is no screen to read";
    engine::RenderDevice& device = engine::RenderDevice::Current();
    // Only the upper bounds are tested; x and y must not be negative, which the parser ensures for
    // scripts.
    if (x >= device.Width() || y >= device.Height())
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
               std::to_string(device.Width()) + "x" + std::to_string(device.Height()) + " screen";
    const std::vector<std::uint8_t> pixels = device.ReadScreenPixels();
    if (pixels.empty()) return "the screen could not be read";
    // Four bytes a pixel, row after row: on a screen 100 wide, (3, 2) starts at (2 * 100 + 3) * 4
    // = 812. The cast comes first so that the product is not computed in int.
    const std::uint8_t* found = &pixels[(static_cast<std::size_t>(y) * device.Width() + x) * 4];
    const unsigned long wanted = std::stoul(expected, nullptr, 16);
    for (int i = 0; i < 3; ++i) {
        // FF8000 splits into 255, 128 and 0 by shifts of 16, 8 and 0.
        const int channel = static_cast<int>((wanted >> (16 - 8 * i)) & 255);
        // The bound is inclusive: with 128 wanted and a tolerance of 2, 126 to 130 pass. The
        // fourth byte of the pixel is not compared.
        if (std::abs(found[i] - channel) > tolerance)
            return "(" + std::to_string(x) + ", " + std::to_string(y) + "): expected " + expected +
                   " within " + std::to_string(tolerance) + ", found " + HexColour(found);
    }
    return std::nullopt;
}

} // namespace

ScriptOutcome ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    // Marked once for the whole run, so expect-event also sees events sent before a restart.
    _events.Mark();
    // The `sim` lines before the first frame are start-up settings even below a check: the game reads
    // some of them (the clock) while it is being built. They do not move past a frame or a restart.
    auto firstFrame = std::find_if(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return RunsFrames(c.kind) || c.kind == CommandKind::Restart;
    });
    // With sim A, expect-text, sim B, frames, sim C in a script, A and B are set here, before
    // RunCommand has the game built for expect-text, while C waits for its turn. Going straight to
    // Execute, they start no game.
    for (auto it = commands.begin(); it != firstFrame; ++it)
        if (it->kind == CommandKind::Sim) Execute(*it);

    for (auto it = commands.begin(); it != commands.end(); ++it) {
        if (it->kind == CommandKind::Sim && it < firstFrame) continue;
        if (std::optional<ScriptOutcome> end = RunCommand(*it)) return *end;
    }
    return {ScriptStatus::Finished, {}};
}

// A feed may pick each command from what the game shows, so nothing can be read ahead and a sim
// takes effect where it comes.
ScriptOutcome ScriptRunner::Run(ScriptFeed& feed) {
    _events.Mark();
    while (std::optional<ScriptCommand> command = feed.Next())
        if (std::optional<ScriptOutcome> end = RunCommand(*command)) return *end;
    return {ScriptStatus::Finished, {}};
}

std::optional<ScriptOutcome> ScriptRunner::RunCommand(const ScriptCommand& command) {
    // Even quit and restart have a game built first; sim is left out so that its setting is there
    // when the game is built.
    if (command.kind != CommandKind::Sim) _host.EnsureStarted();
    Step step = Execute(command);
    if (step.kind == Step::Stop) return ScriptOutcome{ScriptStatus::Quit, {}};
    if (step.kind == Step::Fail)
        return ScriptOutcome{ScriptStatus::Failed, "line " + std::to_string(command.line) + ": " +
                                                       command.name + " " + step.failure};
    return std::nullopt;
}

// A count of 0 runs nothing and answers true. False means the window was closed, and no further
// frame is run.
bool ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!_host.RunFrame()) return false;
    return true;
}

ScriptRunner::Step ScriptRunner::Execute(const ScriptCommand& c) {
    const Vector2 at{c.x, c.y};
    auto pointer = [&](InputEvent event) {
        engine::Input::Push(std::move(event));
        return Frames(1);
    };
    auto next = [](bool running) { return running ? Step{} : Step{Step::Stop, {}}; };

    switch (c.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
        return next(Frames(c.frames));
    case CommandKind::Tap:
        // Takes two frames, down in the first and up in the second; the && leaves the up out when
        // the window was closed during the first.
        return next(pointer(InputEvent::PointerDown(at)) && pointer(InputEvent::PointerUp(at)));
    case CommandKind::Press:
        return next(pointer(InputEvent::PointerDown(at)));
    case CommandKind::Move:
        return next(pointer(InputEvent::PointerMove(at)));
    case CommandKind::Release:
        return next(pointer(InputEvent::PointerUp(at)));
    case CommandKind::Drag: {
        if (!pointer(InputEvent::PointerDown(at))) return next(false);
        for (int i = 1; i <= c.frames; ++i) {
            // From x 100 to 200 in 4 steps the moves land on 125, 150, 175 and 200; the last has t
            // = 1, so the pointer is at the end before it is released. With the press and the
            // release this drag takes 6 frames.
            float t = static_cast<float>(i) / static_cast<float>(c.frames);
            if (!pointer(InputEvent::PointerMove({engine::Lerp(c.x, c.x2, t), engine::Lerp(c.y, c.y2, t)})))
                return next(false);
        }
        return next(pointer(InputEvent::PointerUp({c.x2, c.y2})));
    }
    case CommandKind::TapName: {
        engine::GameObject* object = engine::Scene::Current().Find(c.text);
        if (!object) return Step::Failed("found no active object named " + Quoted(c.text));
        SceneProbe::ScrollIntoView(*object);
        // Read after the scroll, which may have moved the object; an earlier rectangle would put
        // the tap in the old place.
        auto rect = SceneProbe::ScreenRect(*object);
        if (!rect) return Step::Failed(Quoted(object->Path()) + " has no place on screen");
        Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        return next(pointer(InputEvent::PointerDown(centre)) && pointer(InputEvent::PointerUp(centre)));
    }
    case CommandKind::Type:
        return next(pointer(InputEvent::TextInput(c.text)));
    case CommandKind::Key:
        return next(pointer(InputEvent::KeyPress(KeyNamed(c.word))));
    case CommandKind::Focus:
        _host.SetFocus(c.word == "gained");
        return {};
    case CommandKind::Shot:
        if (!engine::WriteScreenPng(c.text)) return Step::Failed("could not write " + Quoted(c.text));
        return {};
    case CommandKind::DumpTree:
        if (!platform::Files::WriteAtomic(c.text, Dumped(TreeJson(), 1) + "\n"))
            return Step::Failed("could not write " + Quoted(c.text));
        return {};
    case CommandKind::DumpPrefs:
        if (!platform::Files::WriteAtomic(c.text, Dumped(PrefsJson(), 1) + "\n"))
            return Step::Failed("could not write " + Quoted(c.text));
        return {};
    case CommandKind::ExpectPref: {
        auto entry = FindPref(c.word);
        // The value "absent" is a reserved word here: it passes only when the key does not exist,
        // whatever is stored.
        if (c.text == "absent") {
            if (entry) return Step::Failed(c.word + ": expected no key, found " + Dumped(PrefValue(*entry)));
            return {};
        }
        if (!entry) return Step::Failed(c.word + ": expected " + c.text + ", found no key");
        if (!Holds(*entry, c.text))
            return Step::Failed(c.word + ": expected " + c.text + ", found " + Dumped(PrefValue(*entry)));
        return {};
    }
    case CommandKind::ExpectFile:
    case CommandKind::ExpectNoFile: {
        // Game paths are written "/CaptureImage/..." and mean the data directory, as they do here.
        std::optional<fs::path> file = platform::Files::DataPath(c.text);
        if (!file) return Step::Failed(Quoted(c.text) + " is not a path inside the data directory");
        std::error_code error;
        // With an error code exists does not throw; a failure to look answers false and counts as
        // no file. A directory counts as existing.
        bool exists = fs::exists(*file, error);
        if (c.kind == CommandKind::ExpectFile && !exists)
            return Step::Failed(file->string() + " does not exist");
        if (c.kind == CommandKind::ExpectNoFile && exists) return Step::Failed(file->string() + " exists");
        return {};
    }
    case CommandKind::ExpectText:
        // The whole text must be equal; a part of it does not pass, though ShownTexts lists it as
        // near. An object with no text never matches, as an empty optional equals no string.
        for (const auto& info : SceneProbe::ActiveObjects())
            if (info.text == c.text) return {};
        return Step::Failed(Quoted(c.text) + ": no active text shows it; " + ShownTexts(c.text));
    case CommandKind::ExpectEvent:
    case CommandKind::ExpectNoEvent: {
        const std::vector<SentEvents::Event> events = _events.Since();
        auto sent = std::find_if(events.begin(), events.end(),
                                 [&](const SentEvents::Event& event) { return event.name == c.text; });
        if (c.kind == CommandKind::ExpectEvent && sent == events.end())
            return Step::Failed(Quoted(c.text) + ": not sent during this run; " + SentNames(events, c.text));
        if (c.kind == CommandKind::ExpectNoEvent && sent != events.end())
            return Step::Failed(Quoted(c.text) + " was sent during this run (" + std::string(sent->file) +
                                ")");
        return {};
    }
    case CommandKind::ExpectVisible:
        // Asks only whether Find gets the object; its rectangle is not looked at, so one scrolled
        // out of view passes too.
        if (!engine::Scene::Current().Find(c.text))
            return Step::Failed("found no active object named " + Quoted(c.text));
        return {};
    case CommandKind::ExpectHidden:
        if (engine::GameObject* object = engine::Scene::Current().Find(c.text))
            return Step::Failed(Quoted(c.text) + ": " + Quoted(object->Path()) + " is active");
        return {};
    case CommandKind::ExpectPixel:
        if (auto mismatch = PixelMismatch(static_cast<int>(c.x), static_cast<int>(c.y), c.word, c.tolerance))
            return Step::Failed(*mismatch);
        return {};
    case CommandKind::Sim:
        platform::SimSettings::Set(c.word, c.text);
        return {};
    case CommandKind::Restart:
        // The new game is built by EnsureStarted before the next command other than sim, so sim
        // lines that follow directly apply to its start.
        _host.Restart();
        return {};
    case CommandKind::Quit:
        return {Step::Stop, {}};
    }
    return {};
}
