/*
 * Runs the home screen inside a test and gives helpers to save dolls, switch tabs, step frames and
 * look up tiles and placed objects. SetUp starts the game once; Restart swaps in a new scene and
 * starts it again over the same saved data and preferences, which is how tests see what is
 * reloaded. The screen's hooks write to the fixture's fields in place of real navigation. Pointers
 * to tiles or placed objects belong to one run, so fetch them again after a Restart.
 */
#pragma once
// The home screen as the layout builds it, over the shipped picture sets, a real store and preferences,
// stepped on the fixed clock; the coordinator's hooks are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/dressup/TabItem.h"
#include "game/home/DragAndDrop.h"
#include "game/home/Home.h"
#include "game/home/ItemModelInHome.h"
#include "game/home/ItemPreviewInHome.h"
#include "game/home/LoadDataInResources.h"
#include "game/layout/HomeLayout.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/persistence/GameConst.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/LocalDataInGame.h"
#include "platform/storage/PngWriter.h"

namespace hometest {

using platform::Prefs;

// Tab order: saved dolls, backgrounds, stickers, chat boxes, letters.
constexpr int DOLLS_TAB = 0;
// For the picture tabs the tab index is one above the set's CatalogID: stickers are tab 2 but are
// stored with CatalogID 1.
constexpr int BACKGROUNDS_TAB = 1;
constexpr int STICKERS_TAB = 2;
constexpr int CHAT_BOXES_TAB = 3;

class HomeScreenTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since StartGame already needs the scene.
        HomeTest::SetUp();
        StartGame();
    }

    // One run of the game's home screen on the test's data directory.
    void StartGame() {
        // Runs on each start, so a Restart repeats whatever a derived fixture adds.
        BeforeBuild();
        // Each frame advances exactly 1/60 s whatever the machine's speed, so Frames(7 * 60 + 2)
        // is just over seven seconds.
        scene->Loop().SetClock(std::make_unique<engine::FixedStepClock>(1.0 / 60.0));
        engine::GameObject::Create("LocalDataInGame")->AddComponent<LocalDataInGame>();
        engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
        engine::GameObject::Create("Localization")->AddComponent<Localization>();
        engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        engine::GameObject::Create("LoadDataInResources")->AddComponent<LoadDataInResources>();
        engine::GameObject* canvas = engine::GameObject::Create("_canvasInHome");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        placedRoot = engine::GameObject::Create("_parent");
        home = HomeLayout::Build(*canvas, *placedRoot, nullptr);
        // Messages of the earlier run are dropped here, while dressUpVisits and deleteBarShown
        // keep their values across a Restart.
        toasts.clear();
        // The transition hook runs its action at once, so its effects are there when the click
        // returns. A test that needs the delay sets hooks of its own.
        home->SetScreenHooks({.toast = [this](const std::string& text) { toasts.push_back(text); },
                              .displayTransition = [](std::function<void()> action) { action(); },
                              .changeToGamePlay = [this] { ++dressUpVisits; },
                              .displayDelete = [this](bool shown) { deleteBarShown = shown; }});
        // Ten frames are about 0.167 s, enough for that delay to run out before the test body
        // starts.
        Frames(10); // SetData runs 0.1 s after the first frame
    }
    // What a derived fixture adds to the scene before the screen is built.
    virtual void BeforeBuild() {}
    void Restart() {
        NewScene();
        StartGame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Loop().RunFrame();
    }

    // A saved doll with a preview picture of the given height, through the store as the save flow does.
    int SaveDoll(int height) {
        // The preference holds the id this doll takes and is moved on by one below: set to 5, it
        // gives id 5 now and 6 at the next save.
        const int id = Prefs::GetInt(GameConst::PLAYER_DATA_INDEX);
        WritePreview(id, height);
        UserDataInGame doll;
        doll.Id = id;
        doll.PreviewPath = Home::PreviewPath(id);
        EXPECT_TRUE(GameDataManager::Instance()->WriteFile(doll));
        Prefs::SetInt(GameConst::PLAYER_DATA_INDEX, id + 1);
        // The count is kept apart from the next id: with dolls 0, 2, 5 and 6 saved and 0 deleted,
        // three remain while the next id is 7.
        Prefs::SetInt(GameConst::COUNT_SAVE_PLAYER, Prefs::GetInt(GameConst::COUNT_SAVE_PLAYER) + 1);
        return id;
    }
    static void WritePreview(int id, int height) { WritePng(Home::PreviewPath(id), height); }
    static void WritePng(const std::filesystem::path& file, int height) {
        // Eight pixels wide, four bytes per pixel, each byte 220. Tests tell pictures apart by
        // height: 16 rows show as 16/128 = 0.125 world units.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(4 * 8 * height), 220);
        std::vector<std::uint8_t> png = platform::EncodePng(8, height, 8 * 4, pixels.data());
        // A failed ASSERT leaves this function alone, so SaveDoll would still go on to write its
        // record.
        ASSERT_TRUE(
            platform::Files::WriteAtomic(file, {reinterpret_cast<const char*>(png.data()), png.size()}));
    }

    // PictureTile indexes the tiles of the tab chosen last, so select the tab before asking for a
    // tile.
    void SelectTab(int tab) {
        home->ListTab().at(static_cast<std::size_t>(tab))->OnClickTabItemInHome();
        Frames(1);
    }
    ItemPreviewInHome* PictureTile(int index) const {
        return home->ListItemPreviewInHome().at(static_cast<std::size_t>(index)).Get();
    }
    // Index 0 is the add tile, so the first saved doll is at 1.
    ItemModelInHome* DollTile(int index) const {
        return home->ListItemModel().at(static_cast<std::size_t>(index)).Get();
    }
    // Looks the object up by its record id through its name; null means that it is gone or was not
    // placed.
    DragAndDrop* Placed(int id) const {
        engine::GameObject* found = scene->Find("Placed" + std::to_string(id));
        return found ? found->GetComponent<DragAndDrop>() : nullptr;
    }
    const std::vector<ItemDataInHome>& Records() const {
        return GameDataManager::Instance()->itemsDataInHome;
    }
    static std::string Text(int id) { return Localization::Instance()->GetStr(id); }
    // Gives 0 for a missing object or sprite, so a height comparison fails instead of
    // dereferencing null.
    float PictureHeight(const DragAndDrop* placed) const {
        const engine::SpritePtr sprite = placed ? placed->GetSprite() : nullptr;
        return sprite ? sprite->WorldSize().y : 0;
    }

    engine::GameObject* placedRoot = nullptr;
    Home* home = nullptr;
    std::vector<std::string> toasts;
    int dressUpVisits = 0;
    bool deleteBarShown = false;
};

} // namespace hometest
