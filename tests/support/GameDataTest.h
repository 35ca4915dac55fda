#pragma once
// A fresh data directory and preferences store per test, a scene to hold the objects under test, and the
// log lines the test produced, split into debug lines and problems (warnings and errors).
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace testsupport {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-test-XXXXXX").string();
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
        engine::ProcessState::ResetProcess(); // the preferences store, the data directory, sim settings...
        engine::Debug::SetSink(nullptr);
        engine::Debug::SetStderrEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // A new run: the old scene and everything in it goes, and an empty one takes its place.
    void NewScene() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
    }
    int CountProblemLines(std::string_view part) const {
        int count = 0;
        for (const std::string& line : problemLines)
            count += line.find(part) != std::string::npos;
        return count;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> debugLines;
    std::vector<std::string> problemLines; // warnings and errors
};

} // namespace testsupport
