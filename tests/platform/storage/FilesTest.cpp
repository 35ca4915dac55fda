#include "platform/storage/Files.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, ReadAllOfAMissingFileOrAFolderIsNothing) {
    TempDir dir;
    EXPECT_EQ(Files::ReadAll(dir / "absent.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(dir / "absent" / "deeper.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(dir.Path()), std::nullopt);
    EXPECT_FALSE(Files::Exists(dir / "absent.json"));
}

TEST(Files, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path file = dir / "CaptureImage" / "shot.png";
    const std::string binary("\x89PNG\0\r\n", 7);
    ASSERT_TRUE(Files::WriteAtomic(file, "a much longer first version of the file"));
    ASSERT_TRUE(Files::WriteAtomic(file, binary));
    EXPECT_EQ(Files::ReadAll(file), binary);
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"shot.png"});
    ASSERT_TRUE(Files::WriteAtomic(file, ""));
    EXPECT_EQ(Files::ReadAll(file), "");
}

TEST(Files, AWriteInterruptedBeforeTheRenameKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "playerData.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    static fs::path seen;
    Files::SetBeforeRenameHook([](const fs::path& temporary) {
        seen = temporary;
        return false;
    });
    EXPECT_FALSE(Files::WriteAtomic(file, "new"));
    Files::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(seen.parent_path(), dir.Path()); // a sibling, so the rename cannot cross file systems
    EXPECT_EQ(Files::ReadAll(file), "old");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"playerData.json"});
}

TEST(Files, AFailedRenameRemovesTheTemporary) {
    TempDir dir;
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", "bytes"));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
}

TEST(Files, DataPathStaysInsideTheDataDirectory) {
    TempDir dir;
    SetDataDirectory(dir.Path());
    const struct {
        const char* name;
        std::optional<fs::path> expected;
    } cases[] = {
        {"/CaptureImage/CameraScreenShot3.png", dir / "CaptureImage" / "CameraScreenShot3.png"},
        {"playerData.json", dir / "playerData.json"},
        {"a/./b/", dir / "a" / "b"},
        {"../outside", std::nullopt},
        {"a/../../outside", std::nullopt},
        {"a/..", std::nullopt},
        {"", std::nullopt},
        {"/", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::DataPath(c.name), c.expected) << c.name;
}

// The default is computed once per process from the environment, so each case runs in a child process.
TEST(Files, TheDefaultDataDirectoryFollowsTheXdgRule) {
    TempDir home;
    const struct {
        const char* xdg; // nullptr: unset
        fs::path expected;
    } cases[] = {
        {nullptr, home / ".local/share/vestiary"},
        {"", home / ".local/share/vestiary"},
        {"relative/data", home / ".local/share/vestiary"},
        {"XDG", home / "xdg/vestiary"},
    };
    for (const auto& c : cases) {
        const std::string xdg = c.xdg && std::string(c.xdg) == "XDG" ? (home / "xdg").string() : "";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetDataDirectory({});
            setenv("HOME", home.Path().c_str(), 1);
            if (!c.xdg)
                unsetenv("XDG_DATA_HOME");
            else
                setenv("XDG_DATA_HOME", xdg.empty() ? c.xdg : xdg.c_str(), 1);
            _exit(DataDirectory() == c.expected && fs::is_directory(c.expected) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace

namespace {

// A write killed between its temporary and its rename leaves "<file>.tmp-<pid>-<n>" behind; the next
// start sweeps those of dead writers and keeps those of writers that still run (and everything else).
TEST(Files, StaleTemporariesOfDeadWritersAreRemoved) {
    TempDir dir;
    const fs::path file = dir / "playerData.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "{}"));
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const std::string deadName = "playerData.json.tmp-" + std::to_string(dead) + "-0";
    const std::string liveName = "playerData.json.tmp-" + std::to_string(getppid()) + "-3";
    for (const std::string& name : {deadName, liveName, std::string("playerData.json.tmp-notes"),
                                    std::string("itemCreated.json.tmp-") + std::to_string(dead) + "-1"})
        std::ofstream(dir / name) << "half a write";

    EXPECT_EQ(Files::RemoveStaleTemporaries(file), 1);
    std::vector<std::string> kept = {"itemCreated.json.tmp-" + std::to_string(dead) + "-1", "playerData.json",
                                     "playerData.json.tmp-notes", liveName};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir.Path()), kept);
    EXPECT_EQ(Files::ReadAll(file), "{}");
}

} // namespace
