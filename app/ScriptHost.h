#pragma once
// What the script runner needs from the running program: the game's lifetime and its frames. Input,
// queries and preferences go straight to the engine and platform. The runner calls EnsureStarted before
// every command but `sim`, so the others always find a running game.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Builds the game when none is running (the first command, or the first after a restart), so the
    // `sim` lines before it act before anything of the game exists.
    virtual void EnsureStarted() = 0;
    // Runs one frame. False once the player has closed the window: the script stops there.
    virtual bool RunFrame() = 0;
    // Application focus and pause, as when the player leaves the game (false) and comes back (true).
    virtual void SetFocus(bool hasFocus) = 0;
    // Quits the running game as a player would; the next command starts a fresh one on the same data.
    virtual void Restart() = 0;
};
