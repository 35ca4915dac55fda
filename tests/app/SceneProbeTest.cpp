/*
 * Builds a canvas with two labels, disables the Text component on one of them, and checks what
 * SceneProbe then reports for each.
 */
#include <gtest/gtest.h>

#include "app/SceneProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

TEST(SceneProbe, OnlyEnabledTextsShowTheirText) {
    engine::Scene scene;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    for (const char* name : {"Shown", "Switched"}) {
        engine::GameObject* label = engine::GameObject::Create(name, &canvas->GetTransform());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>()->SetText(name);
    }
    // This switches off the component and leaves its GameObject active, so the label should still
    // be listed with a rect but no text.
    scene.Find("Switched")->GetComponent<engine::Text>()->SetEnabled(false);

    // The probe is handed no scene, so the local one must still be alive here.
    for (const SceneProbe::ObjectInfo& info : SceneProbe::ActiveObjects()) {
        if (info.name == "Shown") {
            EXPECT_EQ(info.text, "Shown");
        } else if (info.name == "Switched") {
            EXPECT_FALSE(info.text) << "a disabled Text draws nothing";
            EXPECT_TRUE(info.rect) << "its element keeps its place";
        }
    }
}

} // namespace
