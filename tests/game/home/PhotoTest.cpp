// The home photo on a 540 x 960 screen drawn on demand, with the real gallery bridge writing into the
// test's folder: the panels away and back, the counters and events, the picture's form, and what the
// player is told when the gallery refuses or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HomeScreenFixture.h"
#include "engine/render/AttentionAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/home/CaptureImage.h"
#include "game/home/SaveImageToGallary.h"
#include "game/localization/TextIds.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/SDKManager.h"
#include "platform/device/Gallery.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"

namespace {

namespace fs = std::filesystem;
using platform::Prefs;
using Vestiary::CaptureImage;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int FPS = 60;

int FramesOf(float seconds) {
    return static_cast<int>(seconds * FPS + 0.5f);
}

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colourType = 0;
};

// The IHDR chunk, which a PNG must carry first.
std::optional<PngHeader> ReadHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(26);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), 26)) return std::nullopt;
    if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
    auto be32 = [&](int at) {
        return static_cast<std::uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                          bytes[at + 3]);
    };
    return PngHeader{be32(16), be32(20), bytes[24], bytes[25]};
}

class PhotoTest : public hometest::HomeScreenTest {
protected:
    void SetUp() override {
        device = engine::RenderDevice::CreateHeadless(WIDTH, HEIGHT);
        engine::RenderPipeline::SetOnDemand(true);
        HomeScreenTest::SetUp(); // makes the test's folder
        platform::Gallery::SetDirectory(dir / "gallery");
        album = dir / "gallery" / SaveImageToGallary::ALBUM;
    }
    void TearDown() override {
        platform::Files::SetBeforeRenameHook(nullptr);
        HomeScreenTest::TearDown();
        engine::RenderPipeline::SetOnDemand(false);
        device.reset();
    }
    void BeforeBuild() override {
        engine::RenderPipeline::Install(scene->Loop());
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetMain(true);
        engine::GameObject::Create("SDKManager")->AddComponent<KelvaneSDK::SDKManager>();
        engine::GameObject::Create("AnalyticsManager")->AddComponent<KelvaneSDK::AnalyticsManager>();
    }

    // A whole photo, from the button to the magic button's attention.
    void TakePhoto() {
        CaptureImage::Instance()->OnclickCapture();
        Frames(FramesOf(CaptureImage::PANELS_OUT_TIME + CaptureImage::TOAST_DELAY + CaptureImage::AD_DELAY) +
               2);
    }
    std::vector<std::string> PicEvents() const {
        std::vector<std::string> sent;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (line.find("Pic_take_") != std::string::npos) sent.push_back(line);
        return sent;
    }
    static std::optional<std::string> Bytes(const fs::path& file) { return platform::Files::ReadAll(file); }
    std::vector<std::string> AlbumFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(album, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<engine::RenderDevice> device;
    fs::path album;
};

// The panels and the back button go before the grab and come back with the toast; the gallery gets the
// screen at its size, RGB without alpha; the interstitial's step starts the magic button's attention.
TEST_F(PhotoTest, APhotoIsTheSceneAtScreenSize) {
    SelectTab(hometest::STICKERS_TAB);
    PictureTile(0)->OnClickItem();
    engine::GameObject* back = CaptureImage::Instance()->_btnBack.Get();
    ASSERT_NE(back, nullptr);

    CaptureImage::Instance()->OnclickCapture();
    Frames(1);
    EXPECT_FALSE(home->check);
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_FALSE(home->_btnCapture->GetGameObject().ActiveSelf());
    Frames(FramesOf(CaptureImage::PANELS_OUT_TIME) + 1);
    EXPECT_TRUE(fs::exists(album / SaveImageToGallary::FILE_NAME)) << "grabbed once the panels are out";
    EXPECT_TRUE(toasts.empty());
    Frames(FramesOf(CaptureImage::TOAST_DELAY));
    EXPECT_TRUE(home->check);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_EQ(toasts, std::vector<std::string>{Text(TextId::PHOTO_SAVED)});
    EXPECT_FALSE(home->_btnMagic->Enabled());
    Frames(FramesOf(CaptureImage::AD_DELAY) + 1);
    EXPECT_TRUE(home->_btnMagic->Enabled());
    EXPECT_FALSE(SaveImageToGallary::Instance()->panelWhite->ActiveSelf()) << "the flash lasts one frame";

    const std::optional<PngHeader> header = ReadHeader(album / SaveImageToGallary::FILE_NAME);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, static_cast<std::uint32_t>(WIDTH));
    EXPECT_EQ(header->height, static_cast<std::uint32_t>(HEIGHT));
    EXPECT_EQ(header->bitDepth, 8);
    EXPECT_EQ(header->colourType, 2) << "RGB, no alpha";
}

// "Pic_take_" + the count goes out for counts 0 to 10 only; "times_pic" counts every photo.
TEST_F(PhotoTest, ThePhotoCountSendsItsEventUpToTen) {
    struct Case {
        int before;
        bool sent;
    };
    for (const Case c : {Case{0, true}, Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.before);
        Prefs::SetInt(GameConst::TIMES_PIC, c.before);
        const std::size_t earlier = PicEvents().size();
        TakePhoto();
        Frames(10); // the analytics service may still be getting ready
        EXPECT_EQ(Prefs::GetInt(GameConst::TIMES_PIC), c.before + 1);
        const std::vector<std::string> sent = PicEvents();
        ASSERT_EQ(sent.size(), earlier + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_NE(sent.back().find("\"Pic_take_" + std::to_string(c.before) + "\""), std::string::npos);
        }
    }
}

// A refused save writes nothing and says so; a failed one keeps the earlier photo as it was, and the next
// good one keeps it beside the new one under a number. The "saved" toast comes only for a stored photo.
TEST_F(PhotoTest, ARefusedOrFailedSaveSaysSoAndLosesNoPhoto) {
    platform::SimSettings::Set("gallery", "denied");
    TakePhoto();
    EXPECT_FALSE(fs::exists(album / SaveImageToGallary::FILE_NAME));
    EXPECT_EQ(toasts, std::vector<std::string>{Text(TextId::PHOTO_NOT_SAVED)});

    platform::SimSettings::Set("gallery", "granted");
    toasts.clear();
    TakePhoto();
    const std::optional<std::string> first = Bytes(album / SaveImageToGallary::FILE_NAME);
    ASSERT_TRUE(first);
    EXPECT_EQ(toasts, std::vector<std::string>{Text(TextId::PHOTO_SAVED)});

    SelectTab(hometest::STICKERS_TAB);
    PictureTile(1)->OnClickItem(); // so that the next photo differs
    platform::Files::SetBeforeRenameHook([](const fs::path&) { return false; });
    toasts.clear();
    TakePhoto();
    EXPECT_EQ(toasts, std::vector<std::string>{Text(TextId::PHOTO_NOT_SAVED)});
    EXPECT_EQ(Bytes(album / SaveImageToGallary::FILE_NAME), first);
    EXPECT_EQ(AlbumFiles(), std::vector<std::string>{"Image.png"});

    platform::Files::SetBeforeRenameHook(nullptr);
    TakePhoto();
    EXPECT_EQ(AlbumFiles(), (std::vector<std::string>{"Image-1.png", "Image.png"}));
    EXPECT_EQ(Bytes(album / "Image-1.png"), first);
    EXPECT_NE(Bytes(album / SaveImageToGallary::FILE_NAME), first);
}

} // namespace
