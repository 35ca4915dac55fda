#pragma once
// Where the script runner takes its commands from, one at a time: a parsed script, or a player stand-in
// that chooses each command from what the screen shows once the one before it has run. Next is called
// after the previous command has run, so a feed may look at the running game; before the first command
// and after a `restart` no game is running yet (the runner builds one for the next command but `sim`).
#include <optional>
#include <string>

#include "app/ScriptCommand.h"

class ScriptFeed {
public:
    virtual ~ScriptFeed() = default;
    // The next command, or nullopt at the end.
    virtual std::optional<ScriptCommand> Next() = 0;
    // What messages call the script ("the script foo.play").
    virtual std::string Name() const = 0;
};
