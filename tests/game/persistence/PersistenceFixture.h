#pragma once
// The store's tests: files of the data directory, golden texts, and dolls and placed objects made as the
// game makes them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/persistence/GameDataManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "tests/support/GameDataTest.h"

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

class PersistenceTest : public testsupport::GameDataTest {
protected:
    // A new run: the old scene goes, the store is created again and reads the files.
    GameDataManager* StartStore() {
        NewScene();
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
