#pragma once
// A fresh data directory and scene per test, with the asset store pointed at a tree the test chooses and
// put back at the shipped assets afterwards.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "tests/support/GameDataTest.h"

namespace hometest {

class HomeTest : public testsupport::GameDataTest {
protected:
    void TearDown() override {
        engine::Assets::SetRoot(VESTIARY_SOURCE_ASSETS);
        GameDataTest::TearDown();
    }

    // Makes an asset tree under the test's directory and points the asset store at it.
    std::filesystem::path UseOwnAssets() {
        std::filesystem::path root = dir / "assets";
        std::filesystem::create_directories(root);
        engine::Assets::SetRoot(root);
        return root;
    }
    static void Write(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static constexpr std::string_view DOT_SVG =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
        "<circle cx=\"8\" cy=\"8\" r=\"6\" fill=\"#F7B9CF\"/></svg>";
};

} // namespace hometest
