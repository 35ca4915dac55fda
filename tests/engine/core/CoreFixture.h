#pragma once
// A fresh scene per test, stepped on the fixed 1/60 s clock, and a component that records its handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace coretest {

using Events = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Events& events, std::string tag) : events(events), tag(std::move(tag)) {}
    Events& events;
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* what) { events.push_back(tag + ":" + what); }
};

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { engine::Debug::SetStderrEnabled(false); }
    ~CoreTest() override { engine::Debug::SetStderrEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Loop().RunFrame();
    }
    Recorder* Record(engine::GameObject* go, const std::string& tag) {
        return go->AddComponent<Recorder>(events, tag);
    }
    // Events recorded since the last call, then forgotten.
    Events Take() { return std::exchange(events, {}); }

    Events events; // declared before the scene: components write here while the scene tears down
    engine::Scene scene;
};

} // namespace coretest
