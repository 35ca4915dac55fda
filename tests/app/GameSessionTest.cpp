/*
 * Runs two GameSession objects one after the other in a single process and checks that the second
 * starts clean. The first session is used to dirty the engine's static state, its scope ends, and
 * the same static calls are then asked again under the second.
 */
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"

namespace {

// What one run leaves in the engine's process-wide state must be gone when the next session starts,
// as after a restart: a held press, an overlay, a registered template, a cached picture, the frame clock.
TEST(GameSession, ARestartedSessionInheritsNothingFromTheRunBefore) {
    engine::Debug::SetStderrEnabled(false);
    auto device = engine::RenderDevice::CreateHeadless(64, 64);
    ASSERT_TRUE(device);
    // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a constant
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-session-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const std::string picture = (dir / "dot.svg").string();
    std::ofstream(picture) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                              "<rect width=\"4\" height=\"4\" fill=\"#F7B9CF\"/></svg>";

    // Both variables outlive the first session: the overlay captures the counter by reference, and
    // the first sprite is compared with the one loaded later.
    int overlayDraws = 0;
    engine::SpritePtr firstLoad;
    {
        GameSession first(false, [] {});
        engine::Input::Push(engine::InputEvent::PointerDown({10, 10}));
        first.RunFrame();
        ASSERT_TRUE(engine::Input::IsPointerDown());
        engine::RenderPipeline::AddOverlay([&](engine::RenderDevice&) { ++overlayDraws; });
        engine::TemplateLibrary::Register("Popup/Left", engine::Template("Left", [](engine::GameObject&) {}));
        firstLoad = engine::Pictures::Load(picture);
        ASSERT_TRUE(firstLoad);
        ASSERT_EQ(firstLoad, engine::Pictures::Load(picture)) << "cached within a run";
        first.RunFrame();
    }

    // No frame of this session is run before the checks, so the frame count must still be 0. The
    // draw counter is cleared first, and RenderFrame is then called directly to see whether the
    // old overlay still fires.
    GameSession second(false, [] {});
    EXPECT_FALSE(engine::Input::IsPointerDown());
    EXPECT_EQ(0, engine::Time::FrameCount());
    overlayDraws = 0;
    engine::RenderPipeline::RenderFrame();
    EXPECT_EQ(0, overlayDraws);
    EXPECT_FALSE(engine::TemplateLibrary::Load("Popup/Left"));
    EXPECT_NE(firstLoad, engine::Pictures::Load(picture)) << "decoded again";

    // The picture must stay on disk until the second load above has decoded it.
    std::filesystem::remove_all(dir);
    engine::Debug::SetStderrEnabled(true);
}

} // namespace
