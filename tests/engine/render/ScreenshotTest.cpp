/*
 * Checks the way from a drawn frame to a PNG on disk and back to pixels, and the turning of SDL
 * surfaces and raw bytes into textures. Both tests also cover refusals: no device, no surface, too
 * few bytes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Pictures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;
using testing_pictures::PixelAt;
using testing_pictures::Rgba;

namespace {

TEST(Screenshot, CurrentFrameIsWrittenAsAPngOfTheScreenSize) {
    auto device = RenderDevice::CreateHeadless(30, 40);
    device->BeginFrame();
    device->FillRect({0, 0, 10, 10}, Color{1, 0, 0, 1});
    auto file = std::filesystem::temp_directory_path() / "vestiary_screenshot_test" / "shot.png";
    // A folder left by an earlier run would hide a failure to create it.
    std::filesystem::remove_all(file.parent_path());
    ASSERT_TRUE(WriteScreenPng(file)); // its folder is made as needed
    auto picture = Pictures::LoadPng(file);
    ASSERT_TRUE(picture);
    const auto& pixels = picture->GetTexture()->Pixels();
    EXPECT_EQ(picture->GetTexture()->Width(), 30);
    EXPECT_EQ(picture->GetTexture()->Height(), 40);
    EXPECT_EQ(PixelAt(pixels, 30, 5, 5), (Rgba{255, 0, 0, 255}));
    // Outside the 10 x 10 red square the cleared frame must read as opaque black.
    EXPECT_EQ(PixelAt(pixels, 30, 20, 30), (Rgba{0, 0, 0, 255}));
    std::filesystem::remove_all(file.parent_path());
    device.reset();
    EXPECT_FALSE(WriteScreenPng(file)); // no screen: refused, nothing written
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Texture, SurfacesOfAnyLayoutBecomeRgbaPixels) {
    // Text rendering hands over surfaces in its own layout; 24-bit RGB has no alpha and odd row padding.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(rgb);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
    auto texture = Texture::FromSurface(rgb);
    SDL_FreeSurface(rgb);
    ASSERT_TRUE(texture);
    // The last pixel shows whether row padding is honoured: a row holds 9 bytes of colour but
    // takes 12, so this pixel starts at byte 12 + 6 = 18, not 15.
    EXPECT_EQ(PixelAt(texture->Pixels(), 3, 2, 1), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(Texture::FromSurface(nullptr), nullptr);
    // Four pixels need 16 bytes, so 3 are refused.
    EXPECT_EQ(Texture::FromRgba(2, 2, std::vector<std::uint8_t>(3)), nullptr);
}

} // namespace
