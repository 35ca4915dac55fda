/*
 * Render tests derive from this fixture to draw sprites through the real pipeline and read back
 * the resulting pixels. SetUp makes the device, then the scene, then the camera; a test adds
 * sprites, calls Frame for the finished screen and looks up single pixels in that copy. A later
 * change to the scene shows only in a new Frame.
 */
#pragma once
// A headless screen of 100 x 200 pixels with one camera of size 5 at the origin: 20 pixels a unit, the
// world origin at pixel (50, 100).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/TestPictures.h"

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 100, Height = 200;
    static constexpr float PixelsPerUnit = 20;

    void SetUp() override {
        device = engine::RenderDevice::CreateHeadless(Width, Height);
        // A failure here ends SetUp with scene and camera still null; GoogleTest then skips the
        // test body but runs TearDown, whose resets accept null.
        ASSERT_TRUE(device);
        scene = std::make_unique<engine::Scene>();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->SetBackground(engine::Color::Black());
    }
    // The scene goes while the device still exists, and the device goes last.
    void TearDown() override {
        scene.reset();
        engine::ProcessState::ResetRun();
        device.reset();
    }

    engine::SpriteRenderer* AddSprite(const char* name, engine::SpritePtr sprite, engine::Vector3 position,
                                      int order = 0) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->GetTransform().SetPosition(position);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    std::vector<std::uint8_t> Frame() {
        engine::RenderPipeline::RenderFrame();
        return device->ReadScreenPixels();
    }
    testing_pictures::Rgba Pixel(const std::vector<std::uint8_t>& frame, int x, int y) const {
        return testing_pictures::PixelAt(frame, Width, x, y);
    }

    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::Scene> scene;
    // Not owned: a plain pointer to the component made in SetUp, not to be used once the scene is
    // reset.
    engine::Camera* camera = nullptr;
};
