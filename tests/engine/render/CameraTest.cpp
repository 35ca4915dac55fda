/*
 * Checks an orthographic camera's conversions between screen pixels and world units, and how the
 * main camera is chosen. The conversions run over several screen sizes with a headless device,
 * then once without a device, where a 720 x 1280 screen is assumed. Screen y grows downwards and
 * world y upwards, so each conversion flips the sign of y.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"

using namespace engine;

namespace {

struct ScreenCase {
    int width, height;
};

class CameraRoundTrip : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsConvertBothWays) {
    auto [width, height] = GetParam();
    // Declared before the scene, so it is destroyed after the scene and its camera.
    auto device = RenderDevice::CreateHeadless(width, height);
    ASSERT_TRUE(device);
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({1.5f, -2, -10});
    camera->SetOrthographicSize(5);

    // Size 5 shows 10 units of height whatever the screen: the top edge is 5 units above the camera.
    float ppu = height / 10.0f;
    // Height alone sets the scale: 1280 gives 128, 1920 gives 192 and 854 gives 85.4.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), ppu);
    Vector3 topLeft = camera->ScreenToWorldPoint({0, 0, 0});
    // For 720 x 1280 this is 1.5 - 360 / 128 = -1.3125.
    EXPECT_NEAR(topLeft.x, 1.5f - width / 2.0f / ppu, 1e-4);
    EXPECT_NEAR(topLeft.y, -2 + 5, 1e-4);
    // Screen z is the distance in front of the camera, so 0 is the camera's own plane at -10 and
    // world z 0 lies at 10.
    EXPECT_NEAR(topLeft.z, -10, 1e-4);
    Vector3 centre = camera->WorldToScreenPoint({1.5f, -2, 0});
    EXPECT_NEAR(centre.x, width / 2.0f, 1e-3);
    EXPECT_NEAR(centre.y, height / 2.0f, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // One unit up in the world is ppu pixels up on the screen (smaller y).
    EXPECT_NEAR(camera->WorldToScreenPoint({1.5f, -1, 0}).y, height / 2.0f - ppu, 1e-3);

    // The last two points fall outside the view, so conversion must not clamp to the screen; the
    // last also has a depth of 12 to carry back.
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{3.25f, 4.5f, 0}, Vector3{-7, -1.25f, 2}}) {
        Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        EXPECT_NEAR(back.z, world.z, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         ::testing::Values(ScreenCase{720, 1280}, ScreenCase{1080, 1920},
                                           ScreenCase{480, 854}));

TEST(Camera, ReferenceScreenHas128PixelsPerUnitWithoutADevice) {
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 128);
    Vector3 p = camera->WorldToScreenPoint({1, 1, 0});
    EXPECT_FLOAT_EQ(p.x, 360 + 128);
    EXPECT_FLOAT_EQ(p.y, 640 - 128);
}

TEST(Camera, MainIsTheMarkedOneElseTheFirstActive) {
    Scene scene;
    auto* first = GameObject::Create("A")->AddComponent<Camera>();
    auto* second = GameObject::Create("B")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    second->SetMain(true);
    EXPECT_EQ(Camera::Main(), second);
    // Being marked does not help an inactive camera: the choice falls back to the first active
    // one.
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
}

} // namespace
