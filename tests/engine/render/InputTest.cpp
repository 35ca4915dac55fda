/*
 * Checks that pushed input waits in a queue until a frame starts, which then exposes it as that
 * frame's events and updates the pointer's state.
 */
#include "engine/render/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

TEST(Input, EventsOfAFrameAreTheOnesPushedBeforeItAndPointerStateFollows) {
    Scene scene;
    Input::Push(InputEvent::PointerDown({10, 20}));
    Input::Push(InputEvent::KeyPress(Key::Back));
    scene.Loop().RunFrame();
    const auto& events = Input::Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEventType::PointerDown);
    EXPECT_EQ(events[1].key, Key::Back);
    EXPECT_TRUE(Input::IsPointerDown());

    // Pushed mid-frame: not seen by later readers of this frame, delivered next frame.
    Input::Push(InputEvent::PointerUp({30, 40}));
    EXPECT_EQ(Input::Events().size(), 2u);
    scene.Loop().RunFrame();
    ASSERT_EQ(Input::Events().size(), 1u);
    EXPECT_FALSE(Input::IsPointerDown());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));

    // A frame with nothing pushed empties the list instead of repeating the last events.
    scene.Loop().RunFrame();
    EXPECT_TRUE(Input::Events().empty());
    // Input's state is static and outlives the scene, so it is cleared for later tests.
    Input::Reset();
}

} // namespace
