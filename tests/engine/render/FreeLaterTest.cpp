// Large pixels a texture lets go are freed on the freeing thread; small ones where they are let go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FreeLater.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

TexturePtr Opaque(int width, int height) {
    return Texture::FromRgba(width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0xff));
}

std::size_t FreedLaterBy(void (*letGo)()) {
    soft::WaitForFreeing();
    const std::size_t before = soft::BytesFreedLater();
    letGo();
    soft::WaitForFreeing();
    return soft::BytesFreedLater() - before;
}

} // namespace

TEST(FreeLater, LargePixelsLetGoAreFreedOnTheFreeingThread) {
    // A picture's own pixels, when the texture goes.
    EXPECT_GE(FreedLaterBy([] { Opaque(400, 400).reset(); }), 400u * 400 * 4);
    EXPECT_EQ(FreedLaterBy([] { Opaque(40, 40).reset(); }), 0u);
    // A stretched copy kept with it.
    EXPECT_GE(FreedLaterBy([] {
                  auto device = RenderDevice::CreateHeadless(720, 720);
                  TexturePtr picture = Opaque(100, 100);
                  device->BeginFrame();
                  device->DrawTexture(*picture, {0, 0, 100, 100}, {0, 0, 700, 700});
              }),
              700u * 700 * 4);
}
