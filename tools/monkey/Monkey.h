#pragma once
// One seed's monkey run, as a feed of play-script commands for the game's own script runner: every
// command is chosen from what the screen shows once the one before it has run, and written to the event
// log before it runs, so the log is a play script that repeats the run exactly (headless frames are
// deterministic) and names, at its last line, the command a crash cut short.
//
// The run: the start-up settings (language, clock), then the given number of random events (Moves.h);
// now and then a restart, after which the files are checked and the game is started on them with a
// check (RestartCheck.h); a last restart and check at the end. A fault (a check that failed, the game
// logging an error while it starts again on its files, no control to press for too long) ends the run
// there. A crash or a sanitizer report ends the process itself, which is why the log is flushed line by
// line.
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "app/ScriptFeed.h"
#include "tools/monkey/Glance.h"
#include "tools/monkey/Report.h"
#include "tools/monkey/RestartCheck.h"

namespace monkey {

struct MonkeyOptions {
    unsigned long long seed = 1;
    int events = 1000;
    int restartEvery = 400; // on average one restart in this many events
    int width = 720, height = 1280;
    std::filesystem::path work; // the seed's folder: its event log and the checks' files
    std::filesystem::path dataDir, album;
};

class LogWatch;

class Monkey final : public ScriptFeed {
public:
    static constexpr const char* EVENT_LOG = "events.play"; // in the seed's folder
    explicit Monkey(MonkeyOptions options);
    ~Monkey() override;

    std::optional<ScriptCommand> Next() override;
    std::string Name() const override;

    const Report& GetReport() const { return _report; }
    std::filesystem::path EventLog() const;

private:
    enum class Stage { Start, Play, Restarted, Checking, Done };

    // What the screen shows now; counts the sights that came up and watches for a stuck game.
    Glance Look();
    void Choose(const Glance& glance);
    // Counts the sights that have come up since the last call.
    void See(const std::vector<std::string>& sights);
    // Counts the warning and error lines logged since the last call; an error is a fault when faultWhen
    // names the moment.
    void Tally(const std::string* faultWhen);
    void Restart(bool last);
    void BeginCheck();
    void EndCheck();
    void Fault(const std::string& problem);
    std::optional<ScriptCommand> Emit(const std::string& line);

    MonkeyOptions _options;
    std::mt19937_64 _random;
    std::ofstream _log;
    int _logLines = 0;
    std::deque<std::string> _queued;
    Stage _stage = Stage::Start;
    bool _lastRestart = false;
    bool _ranFrames = false;             // the command given last runs frames
    std::set<std::string> _showing;      // the sights of the last look
    std::map<std::string, int> _pressed; // taps on each live control, by path
    long long _framesWithoutControl = 0; // since a look last found a control to press
    int _looksWithoutControl = 0;
    RestartCheck _check;
    std::unique_ptr<LogWatch> _logWatch;
    Report _report;
};

} // namespace monkey
