#pragma once
// A fresh data directory and preferences store per test, a scene to hold the store's objects, and the
// log lines of the test. Restart() is a new run on the same directory.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/persistence/GameDataManager.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace persistencetest {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string Golden(const std::string& name) {
    return ReadText(fs::path(VESTIARY_TEST_DATA) / "persistence" / name);
}

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vestiary-persistence-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(dir);
        platform::Prefs::Open(dir / "prefs.db");
        engine::Debug::SetStderrEnabled(false);
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Debug ? debugLines : problemLines).emplace_back(line);
        });
        scene = std::make_unique<engine::Scene>();
    }
    void TearDown() override {
        scene.reset();
        platform::Prefs::Close();
        platform::SimSettings::Clear();
        platform::SetDataDirectory({});
        engine::Debug::SetSink(nullptr);
        engine::Debug::SetStderrEnabled(true);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A new run: the old scene goes, the store is created again and reads the files.
    GameDataManager* StartStore() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        return engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    }

    fs::path DataFile(const std::string& name) const { return dir / name; }
    std::string FileText(const std::string& name) const { return ReadText(DataFile(name)); }
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with(prefix))
                found.push_back(entry.path().filename());
        return found;
    }
    int CountProblemLines(const std::string& part) const {
        int count = 0;
        for (const std::string& line : problemLines)
            count += line.find(part) != std::string::npos;
        return count;
    }

    fs::path dir;
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> debugLines;
    std::vector<std::string> problemLines; // warnings and errors
};

// A doll as the save flow makes it: the next id from "player_data_index", which is then raised.
inline UserDataInGame NewDoll(std::vector<std::int32_t> items = {11, 22}, std::string color = "FF8000") {
    UserDataInGame doll;
    doll.Id = platform::Prefs::GetInt("player_data_index");
    platform::Prefs::SetInt("player_data_index", doll.Id + 1);
    doll.Items = std::move(items);
    doll.color = std::move(color);
    doll.ColorSkin = "F2D0B8";
    doll.PreviewPath = (platform::DataDirectory() / "CaptureImage" / "CameraScreenShot").string() +
                       std::to_string(doll.Id) + ".png";
    return doll;
}

// A placed object as the home makes it: the next id from "count_save_item_created".
inline ItemDataInHome NewPlaced(int idDoll, int catalogID = 0, std::string text = {}) {
    ItemDataInHome item;
    item.Id = platform::Prefs::GetInt("count_save_item_created");
    platform::Prefs::SetInt("count_save_item_created", item.Id + 1);
    item.IdDoll = idDoll;
    item.CatalogID = catalogID;
    item.IndexInList = idDoll >= 0 ? idDoll : 4;
    item.Text = std::move(text);
    return item;
}

} // namespace persistencetest
