#pragma once
// One parsed line of a play script. The parser has already checked every argument, so running a
// command never meets a malformed one.
#include <string>

enum class CommandKind {
    Wait,   // frames
    Frames, // frames
    Tap,    // x, y
    Press,
    Move,
    Release,
    Drag,    // x, y, x2, y2, frames (the number of move steps, at least 1)
    TapName, // text = the name or path ending
    Type,    // text
    Key,     // word = back | enter | backspace
    Focus,   // word = lost | gained
    Shot,    // text = file, relative to the working directory
    DumpTree,
    DumpPrefs,
    ExpectPref, // word = key, text = value or "absent"
    ExpectFile, // text = path relative to the data directory
    ExpectNoFile,
    ExpectText,
    ExpectEvent, // text = event name
    ExpectNoEvent,
    ExpectVisible, // text = name
    ExpectHidden,
    ExpectPixel, // x, y, word = RRGGBB, tolerance
    Sim,         // word = key, text = value
    Restart,
    Quit,
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Frames;
    int line = 0;       // 1-based line of the script
    std::string name;   // the command word as written, for messages
    int frames = 0;     // wait, frames, drag
    float x = 0, y = 0; // pointer commands; drag start
    float x2 = 0, y2 = 0;
    std::string word;
    std::string text;
    int tolerance = 0; // expect-pixel: the largest difference allowed in each of red, green and blue
};
