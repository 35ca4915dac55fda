#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"

using namespace engine;

namespace {

// Under SDL's dummy video driver a real window backend runs without a display.
TEST(WindowDevice, ScreenKeepsTheGameSizeAndPointerMapsThroughTheLetterbox) {
    auto device = RenderDevice::CreateWindow({720, 1280, "test", false});
    if (!device) GTEST_SKIP() << "no video driver";
    EXPECT_FALSE(device->IsHeadless());
    device->BeginFrame();
    device->FillRect({0, 0, 10, 10}, Color{1, 0, 0, 1});
    device->Present();
    auto pixels = device->ReadScreenPixels();
    ASSERT_EQ(pixels.size(), 720u * 1280 * 4);
    EXPECT_EQ(pixels[0], 255);

    // The only window this program makes. Square, so the portrait screen gets bars left and right.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_TRUE(window);
    SDL_SetWindowSize(window, 1000, 1000);
    Scene scene;
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEBUTTONDOWN, 100, 500); // on the left bar: no press in the game
    push(SDL_MOUSEBUTTONUP, 100, 500);
    push(SDL_MOUSEBUTTONDOWN, 500, 500);
    push(SDL_MOUSEMOTION, 219, 0); // the left bar is (1000 - 720 x 1000 / 1280) / 2 = 218.75 wide
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    device->PollEvents();
    scene.Loop().RunFrame();
    std::vector<InputEvent> events;
    for (const InputEvent& e : Input::Events())
        if (e.type == InputEventType::PointerDown || e.type == InputEventType::PointerMove ||
            e.type == InputEventType::Key || e.type == InputEventType::PointerUp)
            events.push_back(e);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputEventType::PointerUp); // a stray release presses nothing
    EXPECT_EQ(events[1].type, InputEventType::PointerDown);
    EXPECT_NEAR(events[1].position.x, 360, 1);
    EXPECT_NEAR(events[1].position.y, 640, 1);
    EXPECT_NEAR(events[2].position.x, 0, 1);
    EXPECT_NEAR(events[2].position.y, 0, 1);
    EXPECT_EQ(events[3].key, Key::Back);
}

} // namespace
