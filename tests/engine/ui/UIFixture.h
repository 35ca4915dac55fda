#pragma once
// A scene with one overlay canvas on the default 720 x 1280 screen (no render device: one canvas unit
// is one pixel), and helpers that build elements and push pointer events through the EventSystem.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<engine::Scene>();
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetRun();
    }

    // An element whose top-left corner is at (x, y) on screen, w x h, anchored at the parent's top-left.
    engine::RectTransform* Element(const std::string& name, engine::Transform* parent, float x, float y,
                                   float w, float h) {
        auto* go = engine::GameObject::Create(name, parent ? parent : &canvasObject->GetTransform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({x, -y});
        rect->SetSizeDelta({w, h});
        return rect;
    }
    // The same with an Image, so the pointer can hit it.
    engine::Image* Panel(const std::string& name, engine::Transform* parent, float x, float y, float w,
                         float h) {
        return Element(name, parent, x, y, w, h)->GetGameObject().AddComponent<engine::Image>();
    }

    static void Send(std::vector<engine::InputEvent> events) { engine::EventSystem::ProcessEvents(events); }
    static void Tap(engine::Vector2 p) {
        Send({engine::InputEvent::PointerDown(p), engine::InputEvent::PointerUp(p)});
    }
    // Press at from, move in steps to to, release there.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        Send({engine::InputEvent::PointerDown(from)});
        for (int i = 1; i <= steps; ++i)
            Send({engine::InputEvent::PointerMove(from + (to - from) * (static_cast<float>(i) / steps))});
        Send({engine::InputEvent::PointerUp(to)});
    }

    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

inline void ExpectRect(const engine::Rect& expected, const std::optional<engine::Rect>& actual) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(expected.x, actual->x, 0.01f);
    EXPECT_NEAR(expected.y, actual->y, 0.01f);
    EXPECT_NEAR(expected.width, actual->width, 0.01f);
    EXPECT_NEAR(expected.height, actual->height, 0.01f);
}
