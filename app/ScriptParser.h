#pragma once
// The play-script language: one command a line, words separated by spaces or tabs. A line whose first
// word starts with '#' is a comment, and so is the rest of a line from a word starting with '#' — except
// in a trailing TEXT, NAME, FILE, PATH or VALUE argument, which is the rest of the line verbatim (only
// trailing white space is dropped). The whole script is checked before anything runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.h"

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error; // the first bad line; commands is empty then
};

ParsedScript ParseScript(std::string_view source);
