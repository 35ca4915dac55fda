#pragma once
// One run of the game: a fresh Scene with its frame loop, the render pass and the application events,
// built by one function (the game's layout or the demo). Ending the session quits as a player would:
// the application loses focus and is paused, then the scene and everything in it is destroyed.
//
// Application events: focus lost sends OnApplicationFocus(false) then OnApplicationPause(true); focus
// gained sends OnApplicationPause(false) then OnApplicationFocus(true). The window's own focus,
// minimise and restore events are delivered one by one. Repeating the current state sends nothing.
#include <functional>
#include <memory>

#include "engine/core/FrameLoop.h"

namespace engine {
class Scene;
}

class GameSession {
public:
    // realTime: frames follow the wall clock (a window); else a fixed step of 1/60 s (headless).
    GameSession(bool realTime, const std::function<void()>& build);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void RunFrame();
    const engine::FrameLoop::FrameCost& LastFrameCost() const;
    // Leaving (false) or coming back to (true) the application: focus and pause together.
    void SetFocus(bool hasFocus);
    // The player closed the window.
    bool QuitRequested() const { return _quitRequested; }

private:
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void HandleApplicationEvents();

    std::unique_ptr<engine::Scene> _scene;
    bool _hasFocus = true;
    bool _paused = false;
    bool _quitRequested = false;
};
