#include "tools/monkey/Monkey.h"

#include <cctype>
#include <mutex>
#include <utility>
#include <vector>

#include "app/ScriptParser.h"
#include "engine/core/Log.h"
#include "tools/monkey/Glance.h"
#include "tools/monkey/Moves.h"

namespace fs = std::filesystem;

namespace monkey {
namespace {

// The run starts on a fixed day, so the daily reward and every clock-driven step repeat in a replay.
constexpr const char* START_CLOCK = "2026-03-02T09:30:00";
// No control to press for this long, across this many looks, is a stuck game: a cover or a curtain that
// never lifts. The loading screen, the longest stretch without one, lasts ten seconds.
constexpr long long STUCK_FRAMES = 45 * 60;
constexpr int STUCK_LOOKS = 60;
// By then an app-open ad shows over the loading screen of a start, when one does.
constexpr int APP_OPEN_AD_FRAMES = 40;

// The frames a command runs (ScriptRunner.h).
long long FramesOf(const ScriptCommand& command) {
    switch (command.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
        return command.frames;
    case CommandKind::Tap:
    case CommandKind::TapName:
        return 2;
    case CommandKind::Drag:
        return command.frames + 2;
    case CommandKind::Press:
    case CommandKind::Move:
    case CommandKind::Release:
    case CommandKind::Type:
    case CommandKind::Key:
        return 1;
    default:
        return 0;
    }
}

// A log line with every run of digits as "N", so that lines differing only in their figures count as one.
std::string WithoutNumbers(const std::string& text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            kept += text[i];
            continue;
        }
        kept += 'N';
        while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            ++i;
    }
    return kept;
}

} // namespace

// Hears the game's log, from any thread: the warning and error lines since the last look.
class LogWatch {
public:
    LogWatch() {
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Debug) return;
            std::lock_guard lock(_mutex);
            _heard.emplace_back(level, std::string(text));
        });
    }
    ~LogWatch() { engine::Debug::SetSink(nullptr); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    std::vector<std::pair<engine::LogLevel, std::string>> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_heard, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::pair<engine::LogLevel, std::string>> _heard;
};

Monkey::Monkey(MonkeyOptions options)
    : _options(std::move(options)), _random(_options.seed), _log(_options.work / EVENT_LOG),
      _check(_options.dataDir, _options.album, _options.work), _logWatch(std::make_unique<LogWatch>()) {
    _report.seed = _options.seed;
}

Monkey::~Monkey() = default;

fs::path Monkey::EventLog() const {
    return _options.work / EVENT_LOG;
}

std::string Monkey::Name() const {
    return "the monkey's event log " + EventLog().string();
}

std::optional<ScriptCommand> Monkey::Next() {
    // A check plays lines of its own; what they bring up counts too.
    if (_stage == Stage::Checking && _ranFrames) See(ShowingNow());
    for (;;) {
        if (!_queued.empty()) {
            std::string line = std::move(_queued.front());
            _queued.pop_front();
            return Emit(line);
        }
        switch (_stage) {
        case Stage::Start:
            _queued = {"# monkey seed " + std::to_string(_options.seed) + ", " +
                           std::to_string(_options.events) + " events",
                       "sim language " + std::string(_options.seed % 2 ? "English" : "Russian"),
                       std::string("sim clock ") + START_CLOCK, "frames 1"};
            _stage = Stage::Play;
            break;
        case Stage::Play: {
            const Glance glance = Look();
            if (_stage == Stage::Done) break;
            if (_report.events >= _options.events)
                Restart(true);
            else if (std::uniform_int_distribution<int>(1, _options.restartEvery)(_random) == 1)
                Restart(false);
            else
                Choose(glance);
            break;
        }
        case Stage::Restarted:
            BeginCheck();
            break;
        case Stage::Checking:
            EndCheck();
            break;
        case Stage::Done:
            return std::nullopt;
        }
    }
}

std::optional<ScriptCommand> Monkey::Emit(const std::string& line) {
    _log << line << '\n' << std::flush;
    ++_logLines;
    ParsedScript parsed = ParseScript(line);
    if (parsed.error) {
        Fault("the monkey wrote a bad line " + std::to_string(_logLines) + ": " + parsed.error->message);
        return std::nullopt;
    }
    if (parsed.commands.empty()) return Next(); // a comment
    ScriptCommand command = std::move(parsed.commands.front());
    command.line = _logLines;
    _report.frames += FramesOf(command);
    _framesWithoutControl += FramesOf(command);
    _ranFrames = FramesOf(command) > 0;
    return command;
}

Glance Monkey::Look() {
    Glance glance = LookAtScreen(_options.width, _options.height, _random);
    See(glance.showing);
    for (const std::string& sight : glance.showing)
        ++_report.looks[sight];

    Tally(nullptr);

    if (!glance.taps.empty() || !glance.placed.empty()) {
        _framesWithoutControl = 0;
        _looksWithoutControl = 0;
    } else if (++_looksWithoutControl >= STUCK_LOOKS && _framesWithoutControl >= STUCK_FRAMES) {
        std::string shown;
        for (const std::string& sight : glance.showing)
            shown += (shown.empty() ? "" : ", ") + sight;
        Fault("stuck: no control to press for " + std::to_string(_framesWithoutControl / 60) +
              " s (showing: " + (shown.empty() ? "nothing the monkey knows" : shown) + ")");
    }
    return glance;
}

void Monkey::See(const std::vector<std::string>& sights) {
    std::set<std::string> showing(sights.begin(), sights.end());
    for (const std::string& sight : showing)
        if (!_showing.count(sight)) ++_report.sights[sight];
    _showing = std::move(showing);
}

void Monkey::Tally(const std::string* faultWhen) {
    for (auto& [level, text] : _logWatch->Take()) {
        const bool error = level == engine::LogLevel::Error;
        ++_report.logged[(error ? "error: " : "warning: ") + WithoutNumbers(text)];
        // Where in the log the line came: after the command above it.
        _log << "# logged " << (error ? "error: " : "warning: ") << text << '\n' << std::flush;
        if (error && faultWhen) Fault(*faultWhen + " logged: " + text);
    }
}

void Monkey::Choose(const Glance& glance) {
    Move move = ChooseMove(glance, _options.width, _options.height, _pressed, _random);
    if (!move.control.empty()) ++_pressed[move.control];
    ++_report.events;
    ++_report.moves[move.kind];
    for (std::string& line : move.lines)
        _queued.push_back(std::move(line));
}

void Monkey::Restart(bool last) {
    _lastRestart = last;
    ++_report.restarts;
    _queued.push_back(last ? "# the end: a last restart and its check" : "# a restart");
    _queued.push_back("restart");
    _stage = Stage::Restarted;
}

// The game has quit; nothing of it runs until the check's first line.
void Monkey::BeginCheck() {
    Tally(nullptr);
    std::vector<std::string> lines;
    for (const std::string& problem : _check.Begin(lines))
        Fault("after restart " + std::to_string(_report.restarts) + ": " + problem);
    if (_stage == Stage::Done) return;
    // A look early in the start, when an app-open ad shows over the loading screen, before the check's
    // own lines wait for the loading to end.
    _queued.push_back("frames " + std::to_string(APP_OPEN_AD_FRAMES));
    for (std::string& line : lines)
        _queued.push_back(std::move(line));
    _showing.clear();
    _stage = Stage::Checking;
}

void Monkey::EndCheck() {
    const std::string when = "the start after restart " + std::to_string(_report.restarts);
    Tally(&when);
    for (const std::string& problem : _check.End())
        Fault(when + ": " + problem);
    if (_stage == Stage::Done) return;
    _stage = _lastRestart ? Stage::Done : Stage::Play;
}

void Monkey::Fault(const std::string& problem) {
    _report.faults.push_back(problem);
    _log << "# FAULT: " << problem << '\n' << std::flush;
    _stage = Stage::Done;
    _queued.clear();
}

} // namespace monkey
