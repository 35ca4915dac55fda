#pragma once
// The SDK layer's tests: a small defaults asset and the two SDK objects made as the scene makes them.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/SDKManager.h"
#include "tests/support/ServiceFilesTest.h"

namespace sdktest {

class SdkTest : public testsupport::ServiceFilesTest {
protected:
    void SetUp() override {
        ServiceFilesTest::SetUp();
        _originalRoot = engine::Assets::Root();
        engine::Assets::SetRoot(std::filesystem::path(VESTIARY_TEST_DATA) / "sdk");
    }
    void TearDown() override {
        engine::Assets::SetRoot(_originalRoot);
        ServiceFilesTest::TearDown();
    }

    // A launch: a fresh scene with the SDK objects, before its first frame.
    KelvaneSDK::AnalyticsManager* Launch() {
        NewScene();
        engine::GameObject::Create("SDKManager")->AddComponent<KelvaneSDK::SDKManager>();
        return engine::GameObject::Create("AnalyticsManager")->AddComponent<KelvaneSDK::AnalyticsManager>();
    }
    static std::string Event(const std::string& name) { return "{\"event\": \"" + name + "\"}"; }
    bool HasDebugLine(const std::string& line) const {
        return std::find(debugLines.begin(), debugLines.end(), line) != debugLines.end();
    }

private:
    std::filesystem::path _originalRoot;
};

} // namespace sdktest
