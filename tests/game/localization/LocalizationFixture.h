#pragma once
// The text table's tests: an assets root of the test's own, with the shipped text table reachable by its
// real path, on a fresh data directory and store.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/persistence/UserData.h"
#include "tests/support/GameDataTest.h"

namespace localizationtest {

namespace fs = std::filesystem;

// Three entries: a full one, one without its Russian text, and one with both.
inline constexpr const char* SmallTable = R"({"languageData":[
    {"textId":0,"stringData":["Hello","Привет"]},
    {"textId":1,"stringData":["Only English"]},
    {"textId":2,"stringData":["Bye","Пока"]}]})";

class LocalizationTest : public testsupport::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        fs::create_directories(dir / "assets" / "Data" / "Localization");
        fs::copy_file(fs::path(VESTIARY_SOURCE_ASSETS) / Localization::DEFAULT_TABLE,
                      dir / "assets" / Localization::DEFAULT_TABLE);
        engine::Assets::SetRoot(dir / "assets");
    }
    void TearDown() override {
        GameDataTest::TearDown();
        engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
    }

    // Writes a table as an asset and answers its asset path.
    std::string WriteTable(const std::string& name, const std::string& text) {
        const std::string assetPath = "Data/Localization/" + name;
        std::ofstream(dir / "assets" / assetPath, std::ios::binary) << text;
        return assetPath;
    }
    LanguageEvent* AddRegistry() {
        return engine::GameObject::Create("LanguageEvent")->AddComponent<LanguageEvent>();
    }
    Localization* AddLocalization(std::string table = Localization::DEFAULT_TABLE) {
        return engine::GameObject::Create("Localization")->AddComponent<Localization>(std::move(table));
    }
};

} // namespace localizationtest
