#include "engine/render/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "platform/storage/PngWriter.h"

using namespace engine;

namespace {

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vestiary_pictures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        Debug::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        Debug::SetSink(nullptr);
        Pictures::ClearCache();
        Pictures::SetScreenScale(1);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    static std::vector<std::uint8_t> Png(int w, int h, std::vector<std::uint8_t> rgba) {
        return platform::EncodePng(w, h, static_cast<std::size_t>(w) * 4, rgba.data());
    }
    std::filesystem::path dir;
    std::vector<std::string> warnings;
};

const std::string Svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

TEST_F(PicturesTest, MissingOrBrokenPicturesGiveNullAndAWarning) {
    EXPECT_EQ(Pictures::Load((dir / "absent.png").string()), nullptr);
    EXPECT_EQ(Pictures::Load(Write("broken.png", "not a picture").string()), nullptr);
    EXPECT_EQ(Pictures::Load("Pictures/NoSuchThing.png"), nullptr);
    EXPECT_EQ(Pictures::Load("../outside.png"), nullptr);
    std::vector<std::uint8_t> garbage{1, 2, 3};
    EXPECT_EQ(Pictures::LoadPng(garbage), nullptr);
    EXPECT_EQ(Pictures::LoadPng(std::vector<std::uint8_t>{}), nullptr);
    EXPECT_EQ(Pictures::LoadPng(dir / "absent.png"), nullptr);
    EXPECT_GE(warnings.size(), 7u);
}

// The bound is read from the header: one pixel past it on either side is refused, the bound itself is
// decoded.
TEST_F(PicturesTest, PngOverTheSizeBoundIsRefusedBeforeDecoding) {
    constexpr int SIDE = static_cast<int>(Pictures::MAX_PICTURE_SIDE);
    const struct {
        int w, h;
        bool decoded;
    } cases[] = {{SIDE, 1, true}, {1, SIDE, true}, {SIDE + 1, 1, false}, {1, SIDE + 1, false}};
    for (const auto& c : cases) {
        auto png = Png(c.w, c.h, std::vector<std::uint8_t>(static_cast<std::size_t>(c.w) * c.h * 4, 255));
        EXPECT_EQ(Pictures::LoadPng(png) != nullptr, c.decoded) << c.w << " x " << c.h;
    }
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PicturesTest, PngDecodesFromBytesAndFilesWithItsPixelsKept) {
    // 2 x 1: an opaque red pixel and a transparent one.
    auto png = Png(2, 1, {255, 0, 0, 255, 0, 0, 0, 0});
    auto fromBytes = Pictures::LoadPng(png, 100, "memory");
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->GetTexture()->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(fromBytes->WorldSize().x, 0.02f);

    auto file = Write("preview.png", std::string(png.begin(), png.end()));
    auto fromFile = Pictures::Load(file.string(), 1);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->AlphaAt({-0.5f, 0}), 255); // left half of a 2-unit-wide picture
    EXPECT_EQ(fromFile->AlphaAt({0.5f, 0}), 0);
    EXPECT_EQ(fromFile->Name(), file.string());
}

TEST_F(PicturesTest, CacheSharesAPictureUntilItsFileChanges) {
    auto file = Write("pic.png", "");
    auto png = Png(1, 1, {0, 0, 255, 255});
    Write("pic.png", std::string(png.begin(), png.end()));
    auto first = Pictures::Load(file.string());
    EXPECT_EQ(Pictures::Load(file.string()), first);
    EXPECT_NE(Pictures::Load(file.string(), 64), first); // another scale is another entry

    // A preview picture rewritten in place (an edited doll) is read again.
    auto bigger = Png(2, 2, std::vector<std::uint8_t>(16, 200));
    Write("pic.png", std::string(bigger.begin(), bigger.end()));
    auto again = Pictures::Load(file.string());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetTexture()->Width(), 2);
}

TEST_F(PicturesTest, SvgIsRasterisedAtTheScreenScaleKeepingItsWorldSize) {
    auto file = Write("shape.svg", Svg).string();
    auto reference = Pictures::Load(file, 20);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetTexture()->Width(), 40);
    EXPECT_EQ(reference->AlphaAt({-0.5f, 0}), 255);
    EXPECT_EQ(reference->AlphaAt({0.5f, 0}), 0);

    Pictures::SetScreenScale(1.5f);
    auto large = Pictures::Load(file, 20);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->GetTexture()->Width(), 60);
    EXPECT_EQ(large->GetTexture()->Height(), 30);
    EXPECT_FLOAT_EQ(large->WorldSize().x, reference->WorldSize().x);
}

TEST_F(PicturesTest, APictureDrawsOnADeviceMadeAfterItWasLoaded) {
    auto png = Png(1, 1, {0, 255, 0, 255});
    auto sprite = Pictures::LoadPng(png);
    ASSERT_TRUE(sprite);
    {
        auto first = RenderDevice::CreateHeadless(4, 4);
        EXPECT_NE(sprite->GetTexture()->Native(), nullptr);
    }
    auto second = RenderDevice::CreateHeadless(4, 4);
    second->BeginFrame();
    second->DrawTexture(*sprite->GetTexture(), {0, 0, 1, 1}, {0, 0, 4, 4});
    auto pixels = second->ReadScreenPixels();
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[0], 0);
}

} // namespace

TEST_F(PicturesTest, PreloadFillsTheCacheWithWhatLoadWouldGive) {
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i)
        files.push_back(Write("shape" + std::to_string(i) + ".svg", Svg).string());
    files.push_back((dir / "absent.svg").string());
    Pictures::SetScreenScale(1.5f);
    Pictures::Preload(files, 20);

    for (int i = 0; i < 12; ++i) {
        auto preloaded = Pictures::Load(files[i], 20);
        ASSERT_TRUE(preloaded) << i;
        EXPECT_EQ(preloaded, Pictures::Load(files[i], 20)) << "answered from the cache";
        EXPECT_EQ(preloaded->GetTexture()->Width(), 60);
        EXPECT_FLOAT_EQ(preloaded->WorldSize().x, 2);
    }
    Pictures::ClearCache();
    auto direct = Pictures::Load(files[0], 20);
    Pictures::ClearCache();
    Pictures::Preload(std::vector<std::string>{files[0]}, 20);
    EXPECT_EQ(direct->GetTexture()->Pixels(), Pictures::Load(files[0], 20)->GetTexture()->Pixels());
    EXPECT_EQ(Pictures::Load(files[12], 20), nullptr);
}

// A sprite handed out while its picture still rasterises answers its size at once and draws the same
// pixels as one loaded directly; a file rewritten between the Preload and the Load is read anew.
TEST_F(PicturesTest, PreloadedPicturesAreTheFilesAsTheyAreWhenLoaded) {
    const std::string wide = Write("wide.svg", Svg).string();
    const std::string tall =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="30"><rect width="10" height="30" fill="#0f0"/></svg>)";
    Pictures::Preload(std::vector<std::string>{wide}, 20);
    auto early = Pictures::Load(wide, 20);
    ASSERT_TRUE(early);
    EXPECT_FLOAT_EQ(early->PixelRect().width, 40);
    EXPECT_FLOAT_EQ(early->WorldSize().y, 1);
    Pictures::ClearCache();
    auto direct = Pictures::Load(wide, 20);
    EXPECT_EQ(early->GetTexture()->Pixels(), direct->GetTexture()->Pixels());

    Pictures::ClearCache();
    Pictures::Preload(std::vector<std::string>{wide}, 20);
    // Another size, so that the rewrite shows in the file's size whatever the clock's resolution.
    Write("wide.svg", tall);
    auto rewritten = Pictures::Load(wide, 20);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->GetTexture()->Width(), 10);
    EXPECT_FLOAT_EQ(rewritten->PixelRect().height, 30);
}

// Held pictures wait for the workers, not for their users: a Load of one answers as it would unheld, before
// and after the hold is let go, and a reset run drops what it held without waiting for it.
TEST_F(PicturesTest, HeldPreloadsAnswerLoadsAsUnheldOnes) {
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i)
        files.push_back(Write("held" + std::to_string(i) + ".svg", Svg).string());
    const std::vector<std::uint8_t> direct = Pictures::Load(files[0], 20)->GetTexture()->Pixels();
    Pictures::ClearCache();

    Pictures::HoldPreloads(true);
    Pictures::Preload(files, 20);
    auto whileHeld = Pictures::Load(files[0], 20);
    ASSERT_TRUE(whileHeld);
    EXPECT_FLOAT_EQ(whileHeld->PixelRect().width, 40);
    EXPECT_EQ(direct, whileHeld->GetTexture()->Pixels());
    Pictures::HoldPreloads(false);
    auto afterwards = Pictures::Load(files[1], 20);
    ASSERT_TRUE(afterwards);
    EXPECT_EQ(direct, afterwards->GetTexture()->Pixels());

    Pictures::HoldPreloads(true);
    Pictures::Preload(std::vector<std::string>{Write("dropped.svg", Svg).string()}, 20);
    Pictures::ClearCache();
    Pictures::Preload(files, 20);
    EXPECT_EQ(direct, Pictures::Load(files[2], 20)->GetTexture()->Pixels());
}

// Holds add up: what is queued under two waits until both are let go, and a release too many does not
// hold the next Preload back.
TEST_F(PicturesTest, PreloadsWaitUntilEveryHoldIsLetGo) {
    auto prepared = [] {
        Pictures::PreparedBytes bytes = Pictures::PreparedOnceIdle();
        return bytes.decoded + bytes.packed;
    };
    Pictures::HoldPreloads(true);
    Pictures::HoldPreloads(true);
    Pictures::Preload(std::vector<std::string>{Write("twice.svg", Svg).string()}, 20);
    Pictures::HoldPreloads(false);
    EXPECT_EQ(prepared(), 0u) << "one hold still stands";
    Pictures::HoldPreloads(false);
    EXPECT_GT(prepared(), 0u);
    Pictures::HoldPreloads(false);
    Pictures::ClearCache();
    Pictures::Preload(std::vector<std::string>{Write("after.svg", Svg).string()}, 20);
    EXPECT_GT(prepared(), 0u);
}

// Pictures prepared ahead to wait packed keep only their packed pixels until asked for; a Load of one gives
// back the picture a direct decoding gives, PNG and SVG alike, at the screen scale.
TEST_F(PicturesTest, PreparedPicturesWaitPackedAndComeBackTheSame) {
    Pictures::SetScreenScale(1.5f);
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i)
        files.push_back(
            Write("packed" + std::to_string(i) + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><circle cx=")" +
                      std::to_string(20 + i * 4) + R"(" cy="24" r="14" fill="#3a7bd5"/></svg>)")
                .string());
    std::vector<std::uint8_t> rgba(30 * 20 * 4, 0);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        if ((i / 4) % 30 > 10) rgba[i] = 200, rgba[i + 1] = static_cast<std::uint8_t>(i), rgba[i + 3] = 180;
    const std::vector<std::uint8_t> png = Png(30, 20, rgba);
    files.push_back(Write("packed.png", std::string(png.begin(), png.end())).string());
    std::vector<SpritePtr> direct;
    for (const std::string& file : files)
        direct.push_back(Pictures::Load(file, 20));
    Pictures::ClearCache();

    Pictures::Preload(files, 20, Pictures::Waiting::Packed);
    Pictures::PreparedBytes prepared = Pictures::PreparedOnceIdle();
    EXPECT_EQ(prepared.decoded, 0u);
    EXPECT_GT(prepared.packed, 0u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SpritePtr again = Pictures::Load(files[i], 20);
        ASSERT_TRUE(again) << files[i];
        EXPECT_EQ(again->PixelRect(), direct[i]->PixelRect()) << files[i];
        EXPECT_FLOAT_EQ(again->PixelsPerUnit(), direct[i]->PixelsPerUnit()) << files[i];
        EXPECT_EQ(again->GetTexture()->Kept(), direct[i]->GetTexture()->Kept()) << files[i];
        EXPECT_EQ(again->GetTexture()->Pixels(), direct[i]->GetTexture()->Pixels()) << files[i];
        EXPECT_EQ(again, Pictures::Load(files[i], 20)) << "answered from the cache";
    }
    prepared = Pictures::PreparedOnceIdle();
    EXPECT_EQ(prepared.decoded + prepared.packed, 0u);
    EXPECT_TRUE(warnings.empty());
}

// However many large pictures are queued at once, the workers decode no more of them at a time than
// the canvas bound allows, and each comes out as a direct decoding gives it.
TEST_F(PicturesTest, WorkersDecodeLargePicturesWithinTheCanvasBound) {
    const int side = 1100; // some 4.6 MB a canvas, four of them within the bound
    std::vector<std::string> files;
    for (int i = 0; i < 10; ++i) {
        std::ostringstream svg;
        svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << side << R"(" height=")" << side
            << R"("><rect x=")" << 100 + i * 10
            << R"(" y="200" width="500" height="300" fill="#c86432"/></svg>)";
        files.push_back(Write("large" + std::to_string(i) + ".svg", svg.str()).string());
    }
    const std::vector<std::uint8_t> first = Pictures::Load(files[0], 20)->GetTexture()->Pixels();
    Pictures::ClearCache();

    Pictures::Preload(files, 20);
    const std::size_t most = Pictures::PreparedOnceIdle().mostCanvasAtOnce;
    EXPECT_GE(most, std::size_t(side) * side * 4);
    EXPECT_LE(most, Pictures::MAX_CANVAS_BYTES_IN_FLIGHT);
    for (const std::string& file : files) {
        SpritePtr sprite = Pictures::Load(file, 20);
        ASSERT_TRUE(sprite) << file;
        EXPECT_EQ(sprite->GetTexture()->Kept().w, 502) << file;
    }
    EXPECT_EQ(Pictures::Load(files[0], 20)->GetTexture()->Pixels(), first);
}

namespace {

// The declared size is read before decoding, so a header that asks for gigabytes is refused at once.
TEST(PictureHeader, DeclaredSizesAndRefusals) {
    const struct {
        const char* name;
        std::string bytes;
        bool svg;
        double scale;
        bool refused;
    } cases[] = {
        {"an SVG in pixels", R"(<svg width="720" height="1280">)", true, 1, false},
        {"an SVG at a large screen's scale", R"(<svg width="720" height="1280">)", true, 3, false},
        {"an SVG in inches", R"(<svg height="2in" width="1in" >)", true, 1, false},
        {"an SVG sized by its view box", R"(<svg viewBox="0 0 96 96" width="100%">)", true, 1, false},
        {"an SVG of a billion pixels a side", R"(<svg width="1e9" height="1e9">)", true, 1, true},
        {"an SVG that fits only at scale 1", R"(<svg width="5000" height="5000">)", true, 2, true},
        {"an SVG without a size", R"(<svg><rect width="1e8" height="1e8"/></svg>)", true, 1, true},
        {"an SVG of no pixels", R"(<svg width="0" height="10">)", true, 1, true},
        {"an attribute name inside another", R"(<svg stroke-width="9e9" width="10" height="10">)", true, 1,
         false},
        {"text that is no SVG", "hello", true, 1, true},
        {"a PNG signature alone", std::string("\x89PNG\r\n\x1a\n", 8), false, 1, true},
        {"no PNG", "GIF89a and more than twenty-four bytes", false, 1, true},
        {"nothing", "", false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!Pictures::RefusalBeforeDecoding(c.bytes, c.svg, c.scale).empty(), c.refused)
            << Pictures::RefusalBeforeDecoding(c.bytes, c.svg, c.scale);
    }
    const std::vector<std::uint8_t> png = platform::EncodePng(3, 2, 12, std::vector<std::uint8_t>(24).data());
    auto size =
        Pictures::DeclaredPngSize(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
}

// Every way a picture is loaded (an asset path or a file, from bytes or from a file) refuses each bad
// picture of the corpus with one line, and takes no memory for what a header only declares.
TEST_F(PicturesTest, BadPicturesGiveNothingWithOneLineOnEveryPath) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VESTIARY_TEST_DATA) / "bad/pictures")) {
        const std::filesystem::path& bad = entry.path();
        SCOPED_TRACE(bad.filename().string());
        std::ifstream in(bad, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const std::string path = bad.string();
        Pictures::Preload(std::span(&path, 1));
        for (int way = 0; way < 3; ++way) {
            warnings.clear();
            SpritePtr sprite = way == 0   ? Pictures::Load(path)
                               : way == 1 ? Pictures::LoadPng(bad)
                                          : Pictures::LoadPng(bytes, 128, bad.filename().string());
            EXPECT_EQ(sprite, nullptr) << way;
            EXPECT_EQ(warnings.size(), 1u) << way << ::testing::PrintToString(warnings);
        }
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024);
    }
}

} // namespace
