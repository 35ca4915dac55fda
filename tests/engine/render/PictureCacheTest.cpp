#include "engine/render/PictureCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A w x h picture with a painted block in the middle, its colours made of seed.
Texture::Trimmed Painted(int w, int h, int seed) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = h / 4; y < h * 3 / 4; ++y)
        for (int x = w / 4; x < w * 3 / 4; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * seed), p[1] = static_cast<std::uint8_t>(y + seed), p[2] = 90;
            p[3] = static_cast<std::uint8_t>(128 + (x + y) % 128);
        }
    return Texture::Trim(rgba.data(), w * 4, w, h);
}

SpritePtr SpriteOf(const Texture::Trimmed& pixels, const std::string& name) {
    return std::make_shared<Sprite>(Texture::FromTrimmed(pixels),
                                    Rect{0, 0, float(pixels.width), float(pixels.height)}, 64,
                                    Vector2{0.5f, 0.5f}, name);
}

void ExpectSamePicture(const Sprite& made, const Sprite& original) {
    EXPECT_EQ(made.PixelRect(), original.PixelRect());
    EXPECT_EQ(made.PixelsPerUnit(), original.PixelsPerUnit());
    EXPECT_EQ(made.Pivot(), original.Pivot());
    EXPECT_EQ(made.Name(), original.Name());
    EXPECT_EQ(made.GetTexture()->Kept(), original.GetTexture()->Kept());
    EXPECT_EQ(made.GetTexture()->Pixels(), original.GetTexture()->Pixels());
}

std::string Key(const char* prefix, int i) {
    std::ostringstream key;
    key << prefix << i;
    return key.str();
}

class PictureCacheTest : public ::testing::Test {
protected:
    void TearDown() override {
        PictureCache::Clear();
        PictureCache::SetBounds(PictureCache::DEFAULT_BOUND, PictureCache::MAX_PACKED_BYTES);
    }
    const PictureCache::Stamp stamp{std::filesystem::file_time_type::clock::now(), 1};
};

// Past the bound the least recently used pictures that nothing else holds are let go; held ones, and
// one whose texture a crop still draws, stay as they are. One let go comes back the same from its packed
// pixels; one with nothing packed is gone.
TEST_F(PictureCacheTest, LetsGoOnlyPicturesNoOneHoldsAndMakesThemAgainTheSame) {
    const std::size_t one = Painted(80, 60, 1).rgba.size();
    PictureCache::SetBounds(one * 2, PictureCache::MAX_PACKED_BYTES);
    SpritePtr held = SpriteOf(Painted(80, 60, 1), "held");
    SpritePtr cropped = SpriteOf(Painted(80, 60, 2), "cropped");
    SpritePtr crop = CropToVisible(cropped);
    PictureCache::Store("held", stamp, held, nullptr);
    PictureCache::Store("cropped", stamp, cropped, nullptr);
    cropped.reset();
    std::vector<SpritePtr> originals;
    for (int i = 0; i < 3; ++i) {
        auto pixels = Painted(80, 60, 10 + i);
        SpritePtr sprite = SpriteOf(pixels, Key("idle", i));
        originals.push_back(SpriteOf(pixels, Key("idle", i)));
        PictureCache::Store(
            Key("idle", i), stamp, sprite,
            i < 2 ? PictureCache::PackedLater([pixels] { return PictureCache::Pack(pixels, 64); })
                  : PictureCache::PackedLater());
    }
    // held, cropped and idle2 (the most recent) are decoded; idle0 and idle1 went to their packed pixels.
    EXPECT_EQ(PictureCache::Bytes(), one * 3);
    EXPECT_GT(PictureCache::PackedBytes(), 0u);
    EXPECT_EQ(PictureCache::Find("held", stamp, "held"), held);
    SpritePtr stillCropped = PictureCache::Find("cropped", stamp, "cropped");
    ASSERT_TRUE(stillCropped);
    EXPECT_EQ(stillCropped->GetTexture(), crop->GetTexture());

    SpritePtr again = PictureCache::Find("idle0", stamp, "idle0");
    ASSERT_TRUE(again);
    ExpectSamePicture(*again, *originals[0]);
    // Made again, idle0 pushed the least recently used idle picture (idle2, nothing packed) out for good.
    EXPECT_EQ(PictureCache::Find("idle2", stamp, "idle2"), nullptr);
    EXPECT_FALSE(PictureCache::Has("idle2", stamp));
    EXPECT_TRUE(PictureCache::Has("idle1", stamp));
    // Another stamp is another file.
    EXPECT_EQ(PictureCache::Find("held", {stamp.writeTime, 2}, "held"), nullptr);
}

TEST_F(PictureCacheTest, PackedCopiesPastTheirBoundAreForgotten) {
    auto pixels = Painted(64, 64, 3);
    const std::size_t packedSize = PictureCache::Pack(pixels, 64)->bytes.size();
    PictureCache::SetBounds(0, packedSize * 2);
    for (int i = 0; i < 4; ++i)
        PictureCache::Store(Key("p", i), stamp, SpriteOf(pixels, "p"),
                            [pixels] { return PictureCache::Pack(pixels, 64); });
    EXPECT_EQ(PictureCache::Bytes(), 0u);
    EXPECT_LE(PictureCache::PackedBytes(), packedSize * 2);
    EXPECT_FALSE(PictureCache::Has("p0", stamp));
    EXPECT_TRUE(PictureCache::Has("p3", stamp));
}

TEST_F(PictureCacheTest, ClearAndOpaquePicturesPackAndComeBack) {
    std::vector<std::uint8_t> opaque(30 * 20 * 4, 200), clear(30 * 20 * 4, 0);
    for (auto* rgba : {&opaque, &clear}) {
        auto pixels = Texture::Trim(rgba->data(), 30 * 4, 30, 20);
        SpritePtr original = SpriteOf(pixels, "picture");
        PictureCache::SetBounds(PictureCache::DEFAULT_BOUND, PictureCache::MAX_PACKED_BYTES);
        PictureCache::Store("picture", stamp, SpriteOf(pixels, "picture"),
                            [pixels] { return PictureCache::Pack(pixels, 64); });
        PictureCache::SetBounds(0, PictureCache::MAX_PACKED_BYTES);
        SpritePtr again = PictureCache::Find("picture", stamp, "picture");
        ASSERT_TRUE(again);
        ExpectSamePicture(*again, *original);
        EXPECT_EQ(again->VisibleRect(), original->VisibleRect());
    }
}

// Through Pictures: pictures preloaded (packed on the workers when they get there first) and loaded
// directly (not packed), let go under a small bound, come back with the pixels a fresh decoding gives.
TEST_F(PictureCacheTest, PicturesLetGoLoadAgainEqual) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vestiary_picture_cache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back((dir / ("shape" + std::to_string(i) + ".svg")).string());
        std::ofstream(files.back()) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="70">)"
                                    << "<circle cx=\"" << 30 + i * 5 << "\" cy=\"35\" r=\"" << 10 + i
                                    << "\" fill=\"#" << 3 * i << "c8" << i << "a0\"/></svg>";
    }
    std::vector<std::vector<std::uint8_t>> fresh;
    for (const std::string& file : files)
        fresh.push_back(Pictures::Load(file, 20)->GetTexture()->Pixels());
    Pictures::ClearCache();
    Pictures::Preload(std::span(files).first(3), 20);
    PictureCache::SetBounds(1, PictureCache::MAX_PACKED_BYTES);
    for (const std::string& file : files)
        ASSERT_TRUE(Pictures::Load(file, 20));
    // Each let go as the next came; the last one waits for the next picture in.
    EXPECT_LE(PictureCache::Bytes(), fresh.back().size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        SpritePtr again = Pictures::Load(files[i], 20);
        ASSERT_TRUE(again) << i;
        EXPECT_EQ(again->GetTexture()->Pixels(), fresh[i]) << i;
        EXPECT_EQ(again->PixelRect(), (Rect{0, 0, 90, 70}));
        EXPECT_FLOAT_EQ(again->PixelsPerUnit(), 20);
    }
    Pictures::ClearCache();
    std::filesystem::remove_all(dir);
}

// The stretched copies of all textures together stay within their bound, the oldest going first.
TEST(StretchedCopies, StayWithinTheirBound) {
    const std::size_t third = Texture::MAX_STRETCHED_BYTES / 3 + 4;
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 3; ++i) {
        textures.push_back(Texture::FromRgba(1, 1, {0, 0, 0, 255}));
        const Texture::Region region{0, 0, 1, 1};
        textures.back()->KeepStretch(region, 2 + i, 1, {0, 0, 2 + i, 1},
                                     textures.back()->StretchBuffer(third), {0, 0, 2 + i, 1});
    }
    EXPECT_LE(Texture::StretchedBytes(), Texture::MAX_STRETCHED_BYTES);
    EXPECT_FALSE(textures[0]->FindStretch({0, 0, 1, 1}, 2, 1)) << "the oldest went";
    EXPECT_TRUE(textures[2]->FindStretch({0, 0, 1, 1}, 4, 1));
    textures.clear();
    EXPECT_EQ(Texture::StretchedBytes(), 0u);
}

} // namespace
