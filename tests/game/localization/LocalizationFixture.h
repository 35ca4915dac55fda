#pragma once
// A fresh data directory and preferences store per test, an assets root of the test's own (with the
// shipped text table reachable by its real path), a scene, and the test's log lines.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/persistence/UserData.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace localizationtest {

namespace fs = std::filesystem;

// Three entries: a full one, one without its Russian text, and one with both.
inline constexpr const char* SmallTable = R"({"languageData":[
    {"textId":0,"stringData":["Hello","Привет"]},
    {"textId":1,"stringData":["Only English"]},
    {"textId":2,"stringData":["Bye","Пока"]}]})";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vestiary-localization-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        platform::SetDataDirectory(dir);
        platform::Prefs::Open(dir / "prefs.db");
        fs::create_directories(dir / "assets" / "Data" / "Localization");
        fs::copy_file(fs::path(VESTIARY_SOURCE_ASSETS) / Localization::DefaultTable,
                      dir / "assets" / Localization::DefaultTable);
        engine::Assets::SetRoot(dir / "assets");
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
        engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
        engine::Debug::SetSink(nullptr);
        engine::Debug::SetStderrEnabled(true);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // A new run: a fresh scene, nothing in it yet.
    void NewScene() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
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
    Localization* AddLocalization(std::string table = Localization::DefaultTable) {
        return engine::GameObject::Create("Localization")->AddComponent<Localization>(std::move(table));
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

} // namespace localizationtest
