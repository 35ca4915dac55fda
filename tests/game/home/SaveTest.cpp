#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/core/ItemModel.h"
#include "game/home/CaptureImage.h"
#include "game/localization/Localization.h"
#include "game/persistence/DollRecord.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "tests/engine/render/TestPictures.h"
#include "tests/game/dressup/DressUpFixture.h"

namespace dressuptest {
namespace {

namespace fs = std::filesystem;

constexpr const char* MEMORY_FULL = "Memory is full, please free up memory on your device!";
constexpr const char* SAVE_FAILED = "Your doll could not be saved. Please try again!";

// The whole save as the save button starts it: a screen to draw on, the capture camera, the real store
// under a data directory of the test's own, and the screen's toast and way home recorded.
class SaveTest : public DressUpTest {
protected:
    SaveTest() : device(engine::RenderDevice::CreateHeadless(72, 128)) {
        platform::SetDataDirectory(dir);
        platform::SimSettings::Set("disk-free", "51");
        platform::SimSettings::Set("language", "English");
        platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1);
        engine::GameObject::Create("Localization")->AddComponent<Localization>();
        store = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        doll->SetSaveHooks(
            {.writeFile =
                 [this](const Vestiary::DollSave& save) { return store->WriteFile(ToUserDataInGame(save)); },
             .editUerData =
                 [this](const Vestiary::DollSave& save) {
                     return store->EditUerData(ToUserDataInGame(save));
                 },
             .addTrackingEvent = {}});

        auto* camera = engine::GameObject::Create("CaptureCamera")->AddComponent<engine::Camera>();
        camera->GetGameObject().SetActive(false);
        capture = gameplay->GetGameObject().AddComponent<Vestiary::CaptureImage>();
        capture->_camera = camera->AsRef<engine::Camera>();
        button = engine::GameObject::Create("btn_Download");
        gameplay->btn_Download = button->AsRef();
        gameplay->SetToast([this](const std::string& message) { toasts.push_back(message); });
        gameplay->SetLeaveHooks({.setDoneTutorial2 = {},
                                 .displayTransition = {},
                                 .changeSceneToHome = [this] { ++wentHome; },
                                 .setTus4 = {}});

        doll->UpdateItem(Item("Party", S::DRESS, 7));
    }
    ~SaveTest() override {
        platform::SimSettings::Clear();
        platform::SetDataDirectory({});
    }

    // The save button, and the frames the capture takes.
    void Save() {
        capture->ScreenShotImage();
        Frames(30);
    }
    fs::path Picture(int id) const {
        return dir / "CaptureImage" / ("CameraScreenShot" + std::to_string(id) + ".png");
    }
    std::optional<std::string> Read(const fs::path& file) const { return platform::Files::ReadAll(file); }
    // The preferences a save moves, in one line for a message.
    static std::string Counters() {
        std::ostringstream out;
        for (std::string_view key :
             {GameConst::PLAYER_DATA_INDEX, GameConst::COUNT_SAVE_PLAYER, GameConst::TimesWinLevel,
              GameConst::COMPLETE_LEVEL, GameConst::FirstChoice})
            out << key << "=" << platform::Prefs::GetInt(key, -99) << " ";
        return out.str();
    }

    std::unique_ptr<engine::RenderDevice> device;
    GameDataManager* store = nullptr;
    Vestiary::CaptureImage* capture = nullptr;
    engine::GameObject* button = nullptr;
    std::vector<std::string> toasts;
    int wentHome = 0;
};

// More than 50 MB free: the picture, then the record, then the counters, then the way home. 50 or less:
// a toast and nothing else.
TEST_F(SaveTest, FreeSpaceDecidesWhetherTheDollIsSaved) {
    platform::SimSettings::Set("disk-free", "50");
    Save();
    EXPECT_EQ(std::vector<std::string>{MEMORY_FULL}, toasts);
    EXPECT_FALSE(platform::Files::Exists(Picture(0)));
    EXPECT_FALSE(platform::Files::Exists(store->saveFile));
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(0, wentHome);

    toasts.clear();
    platform::SimSettings::Set("disk-free", "51");
    Save();
    EXPECT_TRUE(toasts.empty());
    const std::optional<std::string> png = Read(Picture(0));
    ASSERT_TRUE(png);
    EXPECT_EQ("\x89PNG", png->substr(0, 4));
    ASSERT_EQ(1u, store->listPlayerData.size());
    EXPECT_EQ(Picture(0).string(), store->listPlayerData.front().PreviewPath);
    EXPECT_EQ(1, platform::Prefs::GetInt(GameConst::PLAYER_DATA_INDEX));
    EXPECT_EQ(1, platform::Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER));
    EXPECT_EQ(1, platform::Prefs::GetInt(GameConst::FirstChoice));
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(1, wentHome);
    EXPECT_EQ(0u, doll->SlotCache().Count()); // torn down on the way
    EXPECT_FALSE(capture->_camera->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(5, capture->_camera->OrthographicSize());
}

// A folder where the picture or the dolls file should be written makes the write fail, as a full or
// read-only disk would: the player stays with the doll and the save button, and no file, id or counter
// has moved.
TEST_F(SaveTest, AFailedWriteLeavesFilesIdsAndCountersAsTheyWere) {
    for (const char* trap : {"CaptureImage/CameraScreenShot0.png", "playerData.json"}) {
        SCOPED_TRACE(trap);
        fs::create_directories(dir / trap);
        toasts.clear();
        const std::string before = Counters();
        Save();
        EXPECT_EQ(std::vector<std::string>{SAVE_FAILED}, toasts);
        EXPECT_EQ(before, Counters());
        EXPECT_TRUE(store->listPlayerData.empty());
        EXPECT_TRUE(fs::is_directory(dir / trap));
        EXPECT_FALSE(fs::is_regular_file(Picture(0)));
        EXPECT_FALSE(fs::is_regular_file(store->saveFile));
        EXPECT_TRUE(button->ActiveSelf());
        EXPECT_EQ(0, wentHome);
        ASSERT_NE(nullptr, At(*doll, S::DRESS));
        EXPECT_FLOAT_EQ(5, capture->_camera->OrthographicSize());
        fs::remove_all(dir / trap);
    }
    // Once the disk takes it again, the same doll saves under the same id.
    Save();
    EXPECT_TRUE(fs::is_regular_file(Picture(0)));
    EXPECT_EQ(1, platform::Prefs::GetInt(GameConst::PLAYER_DATA_INDEX));
}

// An edit whose record cannot be written keeps the doll's old picture and record; the next try replaces
// both. The capture's background tells the pictures apart.
TEST_F(SaveTest, AFailedEditKeepsTheOldPictureAndRecord) {
    Save();
    ASSERT_EQ(1u, store->listPlayerData.size());
    const std::optional<std::string> oldPicture = Read(Picture(0));
    ASSERT_TRUE(oldPicture);

    platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, 0);
    doll->UpdateItem(Item("Party", S::DRESS, 7));
    doll->UpdateItem(Item("Hat", S::HAT, 1));
    const std::size_t worn = doll->SlotCache().Count();
    capture->_camera->SetBackground(engine::Color{1, 0, 0, 1});
    fs::remove(store->saveFile);
    fs::create_directory(store->saveFile);
    Save();
    EXPECT_EQ(std::vector<std::string>{SAVE_FAILED}, toasts);
    EXPECT_EQ(oldPicture, Read(Picture(0)));
    EXPECT_EQ(1u, store->listPlayerData.front().Items.size());
    EXPECT_EQ(1, wentHome);
    EXPECT_EQ(worn, doll->SlotCache().Count());

    fs::remove(store->saveFile);
    Save();
    EXPECT_EQ(2, wentHome);
    EXPECT_EQ(worn, store->listPlayerData.front().Items.size());
    EXPECT_NE(oldPicture, Read(Picture(0)));
    EXPECT_EQ(1, platform::Prefs::GetInt(GameConst::PLAYER_DATA_INDEX));
}

// A window draws every frame, a headless run only for a shot: the picture is the same either way, though
// the capture camera is on during frames the screen is drawn, and it holds the doll, not the screen.
TEST_F(SaveTest, ThePictureIsTheSameWhetherOrNotEveryFrameIsDrawn) {
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    main->SetBackground(engine::Color{0, 0, 1, 1});
    capture->_camera->SetDepth(-1);
    capture->_camera->SetBackground(engine::Color::Clear());
    body->SetSprite(testing_pictures::SolidSprite(40, 80, 10, {255, 0, 0, 255}));
    platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, 0);
    std::vector<std::optional<std::string>> pictures;
    for (bool onDemand : {true, false, true}) {
        if (pictures.size() == 2) body->GetGameObject().SetActive(false);
        engine::RenderPipeline::SetOnDemand(onDemand);
        const auto hook = engine::RenderPipeline::Install(scene.Loop());
        if (store->listPlayerData.empty()) platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, -1);
        doll->UpdateItem(Item("Party", S::DRESS, 7));
        Save();
        platform::Prefs::SetInt(GameConst::PLAYER_DATA_CURRENT_EDIT, 0);
        pictures.push_back(Read(Picture(0)));
        scene.Loop().RemoveHook(hook);
    }
    engine::RenderPipeline::SetOnDemand(false);
    ASSERT_TRUE(pictures[0]);
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]) << "the picture does not show the doll";
    EXPECT_EQ(3, wentHome);
}

// Leaving runs under the curtain: the doll goes, the home comes, and the home's fourth tutorial step
// starts once the third is done; the tutorial hears of the save before the curtain closes.
TEST_F(SaveTest, LeavingTearsTheDollDownUnderTheCurtainThenStartsTheFourthTutorialStep) {
    for (int tutorial3 : {0, 1}) {
        platform::Prefs::SetInt(GameConst::TUTORIDAL_3, tutorial3);
        std::vector<std::string> calls;
        std::function<void()> underCurtain;
        gameplay->SetLeaveHooks(
            {.setDoneTutorial2 = [&] { calls.push_back("tutorial2"); },
             .displayTransition =
                 [&](std::function<void()> action) {
                     calls.push_back("curtain");
                     underCurtain = std::move(action);
                 },
             .changeSceneToHome =
                 [&] { calls.push_back(doll->SlotCache().Count() == 0 ? "home" : "home, dressed"); },
             .setTus4 = [&] { calls.push_back("tus4"); }});
        doll->UpdateItem(Item("Party", S::DRESS, 7));
        gameplay->ChangeScene();
        EXPECT_NE(0u, doll->SlotCache().Count());
        ASSERT_TRUE(underCurtain);
        underCurtain();
        std::vector<std::string> expected{"tutorial2", "curtain", "home"};
        if (tutorial3) expected.push_back("tus4");
        EXPECT_EQ(expected, calls);
    }
}

// "complete_level" counts saves, new or edited, up to 20, each with its attribution event.
TEST_F(SaveTest, CompletedLevelCountsTheFirstTwentySaves) {
    const struct {
        int before;
        int after;
        std::optional<std::string> event;
    } cases[] = {{0, 1, "completed_level_1"}, {19, 20, "completed_level_20"}, {20, 20, std::nullopt}};
    for (const auto& c : cases) {
        platform::Prefs::SetInt(GameConst::COMPLETE_LEVEL, c.before);
        fs::remove(dir / "attribution.jsonl");
        doll->UpdateItem(Item("Party", S::DRESS, 7));
        Save();
        EXPECT_EQ(c.after, platform::Prefs::GetInt(GameConst::COMPLETE_LEVEL)) << c.before;
        const std::string log = Read(dir / "attribution.jsonl").value_or("");
        EXPECT_EQ(c.event.has_value(), log.find("completed_level_") != std::string::npos) << log;
        if (c.event) {
            EXPECT_NE(std::string::npos, log.find("\"" + *c.event + "\"")) << log;
        }
    }
}

} // namespace
} // namespace dressuptest
