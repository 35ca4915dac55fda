#pragma once
// The program: sets up the data directory, log, preferences, simulated services, screen and audio from
// the command line, then plays the game in a window until it closes, or runs a play script.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptCommand.h"
#include "app/ScriptHost.h"

namespace engine {
class RenderDevice;
}
class FrameLog;
class GameSession;
class ScriptFeed;

class App final : public ScriptHost {
public:
    // The process exit status: 0 played or every expectation held, 1 an expectation failed (or the screen
    // could not be opened), 2 a bad command line, script or --sim file, or no game data in the assets
    // folders, 128 + the signal when SIGINT or SIGTERM cut a script short. Messages go to stderr.
    // A feed, when given, plays in place of a --script (which then must not be given).
    static int Main(const std::vector<std::string>& args, ScriptFeed* feed = nullptr);

    void EnsureStarted() override;
    bool RunFrame() override;
    void SetFocus(bool hasFocus) override;
    void Restart() override;

private:
    App(AppOptions options, std::string commandLine);
    ~App() override;
    int Run(const std::optional<std::vector<ScriptCommand>>& script, ScriptFeed* feed);
    void Pace();

    AppOptions _options;
    std::string _commandLine; // the options as typed, for the log
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<GameSession> _session;
    std::unique_ptr<FrameLog> _frameLog;
    double _nextFrameAt = 0; // steady-clock seconds at which the next window frame is due
    bool _scripted = false;  // a script or a feed plays, rather than a person
};
