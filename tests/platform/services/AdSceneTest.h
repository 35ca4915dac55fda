#pragma once
// A scene for the simulated ad SDKs' tests: frames stepped at the fixed 1/60 s, taps on named objects, and
// the settings cleared around each test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/device/Device.h"
#include "platform/device/SimSettings.h"

class AdSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::ProcessState::ResetProcess();
        platform::Device::SetHeadless(true);
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetProcess();
        engine::Debug::SetStderrEnabled(true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    // The screen rectangle (pixels, top-left origin) of the first active object of that name.
    static std::optional<engine::Rect> ScreenRect(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        if (!go) return std::nullopt;
        const auto* rect = go->GetComponent<engine::RectTransform>();
        return rect ? rect->ScreenRect() : std::nullopt;
    }
    // Taps the middle of the first active object of that name; fails the test when there is none.
    static void TapName(const std::string& name) {
        const std::optional<engine::Rect> rect = ScreenRect(name);
        ASSERT_TRUE(rect.has_value()) << name;
        const engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
        engine::EventSystem::ProcessEvents(
            {engine::InputEvent::PointerDown(centre), engine::InputEvent::PointerUp(centre)});
    }
    static bool Visible(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

    std::unique_ptr<engine::Scene> scene;
};
