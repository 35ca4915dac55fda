#pragma once
// A scene with one overlay canvas (no render device: one canvas unit is one pixel of the 720 x 1280
// screen), frames stepped at the fixed 1/60 s, and the warnings and errors the test produced.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Debug) problems.emplace_back(line);
        });
        scene = std::make_unique<engine::Scene>();
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetProcess();
        engine::Debug::SetSink(nullptr);
        engine::Debug::SetStderrEnabled(true);
    }

    engine::RectTransform* Element(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : &canvasObject->GetTransform());
        return go->AddComponent<engine::RectTransform>();
    }

    // A closed, inactive popup of type T filling parent (the canvas by default), with its mask and panel.
    template <class T> T* MakePopup(const std::string& name, engine::Transform* parent = nullptr) {
        engine::RectTransform* rect = Element(name, parent);
        rect->SetAnchors({0, 0}, {1, 1});
        auto* popup = rect->GetGameObject().template AddComponent<T>();
        popup->_rectTransform = rect->template AsRef<engine::RectTransform>();
        popup->_mask = Element("Mask", &rect->GetTransform())
                           ->GetGameObject()
                           .template AddComponent<engine::Image>()
                           ->template AsRef<engine::Image>();
        popup->_panel = Element("Panel", &rect->GetTransform())
                            ->GetGameObject()
                            .template AddComponent<engine::CanvasGroup>()
                            ->template AsRef<engine::CanvasGroup>();
        rect->GetGameObject().SetActive(false);
        return popup;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene->Loop().RunFrame();
    }
    // Whole frames covering this many seconds.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    std::unique_ptr<engine::Scene> scene;
    engine::GameObject* canvasObject = nullptr;
    std::vector<std::string> problems; // warnings and errors
};
