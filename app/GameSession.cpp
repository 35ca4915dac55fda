/*
 * Runs one scene a frame at a time through its frame loop. The constructor gives the loop its
 * clock and hooks before it calls build, so the game's objects are created with these in place.
 * During the Input phase window events become focus, pause and quit state; the destructor sends
 * the leaving events before it takes the scene apart.
 */
#include "app/GameSession.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UISystem.h"
#include "platform/device/Device.h"

GameSession::GameSession(bool realTime, const std::function<void()>& build) {
    // The new scene resets what a previous run left behind (a press held across a restart, cached
    // pictures of rewritten files...): see engine/core/ProcessState.h.
    _scene = std::make_unique<engine::Scene>();
    engine::FrameLoop& loop = _scene->Loop();
    if (realTime)
        loop.SetClock(std::make_unique<engine::RealTimeClock>());
    else
        loop.SetClock(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
    // The hook keeps a pointer to this session, so the session must stay at one address while the
    // loop lives; the deleted copy operations also rule out moves.
    loop.AddHook(engine::FramePhase::Input, [this] {
        platform::Device::AdvanceClock(engine::Time::UnscaledDeltaTime());
        HandleApplicationEvents();
    });
    engine::UISystem::Install(loop);
    engine::RenderPipeline::Install(loop);
    build();
}

GameSession::~GameSession() {
    // Needs the scene alive to receive the events, so it comes before the teardown; a session
    // already unfocused and paused sends nothing.
    SetFocus(false);
    // Uninstall takes the loop, which is reached through the scene, so the scene goes last.
    engine::UISystem::Uninstall(_scene->Loop());
    _scene.reset();
}

void GameSession::RunFrame() {
    _scene->Loop().RunFrame();
}

const engine::FrameLoop::FrameCost& GameSession::LastFrameCost() const {
    return _scene->Loop().LastFrameCost();
}

void GameSession::SetFocus(bool hasFocus) {
    if (hasFocus) {
        SendPause(false);
        SendFocus(true);
    } else {
        SendFocus(false);
        SendPause(true);
    }
}

void GameSession::SendFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    _scene->SendApplicationFocus(hasFocus);
}

void GameSession::SendPause(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _scene->SendApplicationPause(paused);
}

void GameSession::HandleApplicationEvents() {
    using engine::InputEventType;
    for (const engine::InputEvent& event : engine::Input::Events()) {
        switch (event.type) {
        case InputEventType::FocusLost:
            SendFocus(false);
            break;
        case InputEventType::FocusGained:
            SendFocus(true);
            break;
        case InputEventType::Minimized:
            SendPause(true);
            break;
        case InputEventType::Restored:
            SendPause(false);
            break;
        case InputEventType::Quit:
            _quitRequested = true;
            break;
        default:
            break;
        }
    }
}
