#pragma once
// Runs a parsed play script against the program. Commands run in order; the first failed expectation
// stops the run. A command that advances the game runs whole frames through the host:
//   wait / frames   that many frames;  tap: press for one frame, then release for one frame;
//   press / move / release  one frame each;  drag: press, one move a frame, release;
//   type / key      one frame to deliver the input.
// The others act between frames and run none. The `sim` lines before the first command that runs a frame
// (or a restart) act before the game is built, wherever they stand among the checks above them.
// A feed gives its commands one at a time, each chosen once the one before it has run; its `sim` lines
// act before the game is built only where no other command came before them since the start or a restart.
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"
#include "app/SentEvents.h"

class ScriptFeed;
class ScriptHost;

enum class ScriptStatus { Finished, Quit, Failed };

struct ScriptOutcome {
    ScriptStatus status = ScriptStatus::Finished;
    std::string failure; // "line 12: ...", when Failed
};

class ScriptRunner {
public:
    explicit ScriptRunner(ScriptHost& host) : _host(host) {}
    ScriptOutcome Run(const std::vector<ScriptCommand>& commands);
    ScriptOutcome Run(ScriptFeed& feed);

private:
    struct Step; // the outcome of one command
    // Runs one command (building the game first unless it is `sim`); the outcome when the run ends there.
    std::optional<ScriptOutcome> RunCommand(const ScriptCommand& command);
    Step Execute(const ScriptCommand& command);
    bool Frames(int count);
    ScriptHost& _host;
    SentEvents _events; // marked when the script starts: expect-event looks at what was sent since
};
