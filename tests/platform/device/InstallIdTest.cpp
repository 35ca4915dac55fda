/*
 * Checks that the install id is made on first request, kept in a file in the data directory and
 * replaced when that file is damaged. The directory is new for the test, so the first call finds
 * no id.
 */
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "platform/device/InstallId.h"
#include "platform/storage/Files.h"

using namespace platform;

namespace {

class InstallIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-installid-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a writable buffer.
        _dir = ::mkdtemp(pattern.data());
        SetDataDirectory(_dir);
    }
    void TearDown() override {
        SetDataDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    std::filesystem::path _dir;
};

TEST_F(InstallIdTest, MadeOnceThenKeptAndRemadeWhenDamaged) {
    const std::string first = Device::InstallId();
    // 32 hex digits and 4 hyphens.
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(Device::InstallId(), first);
    EXPECT_EQ(Files::ReadAll(_dir / "install-id"), first) << "kept in the data directory across runs";

    Files::WriteAtomic(_dir / "install-id", "not an id");
    const std::string remade = Device::InstallId();
    EXPECT_EQ(remade.size(), 36u);
    EXPECT_NE(remade, "not an id");
    // The replacement has to be stored too, not made anew on each call.
    EXPECT_EQ(Device::InstallId(), remade);
}

} // namespace
