/*
 * Checks the file layer against a real temporary folder: bounded reads of regular files, atomic
 * writes, the mapping of names into the data directory and the sweep of leftover temporaries. An
 * atomic write goes to a temporary beside the target, is renamed over it, and then has the folders
 * flushed; hooks let the tests stop or fail those steps and look at what is left on disk. The
 * hooks, the log sink and the data directory are process-wide, so tests that set a hook or sink
 * clear it again. Cases that need a fresh environment or a dead process id fork a child.
 */
#include "platform/storage/Files.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted to compare as a list.
    // Subfolders are listed by name and not entered.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, ReadAllOfAMissingFileOrAFolderIsNothing) {
    TempDir dir;
    // A missing file gives nullopt, which callers can tell from the empty string an empty file
    // gives.
    EXPECT_EQ(Files::ReadAll(dir / "absent.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(dir / "absent" / "deeper.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(dir.Path()), std::nullopt);
    EXPECT_FALSE(Files::Exists(dir / "absent.json"));
}

TEST(Files, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path file = dir / "CaptureImage" / "shot.png";
    // The length is passed because the bytes contain a zero, at which a plain C string would end.
    const std::string binary("\x89PNG\0\r\n", 7);
    // The folder does not exist yet, so the write has to create it. The longer text goes first so
    // that any tail surviving the shorter second write would show.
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
    // Static, so that the hook can reach it without a capture.
    static fs::path seen;
    // Returning false stops the write just before its rename, when the temporary is already on
    // disk.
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
    // A file cannot be renamed over a folder, so this write gets as far as the rename and fails
    // there.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", "bytes"));
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
}

TEST(Files, DataPathStaysInsideTheDataDirectory) {
    TempDir dir;
    SetDataDirectory(dir.Path());
    // A leading slash still means the data directory, and "." parts and a trailing slash
    // disappear. Names that climb out are refused, and so are those that come down to the
    // directory itself, such as "a/..", "" and "/".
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
        // "XDG" is a marker for an absolute path under the temporary home, which is not known when
        // the table is written. An empty or relative value goes through unchanged and must be
        // ignored like an unset one.
        const std::string xdg = c.xdg && std::string(c.xdg) == "XDG" ? (home / "xdg").string() : "";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child inherits the directory an earlier test has set; the empty path drops it so
            // that the default applies.
            SetDataDirectory({});
            setenv("HOME", home.Path().c_str(), 1);
            if (!c.xdg)
                unsetenv("XDG_DATA_HOME");
            else
                setenv("XDG_DATA_HOME", xdg.empty() ? c.xdg : xdg.c_str(), 1);
            // The child reports through its exit status, and _exit keeps it from running the exit
            // handlers it copied from the test program. The folder must also exist by now, not
            // just be named.
            _exit(DataDirectory() == c.expected && fs::is_directory(c.expected) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace

namespace {

// A write killed between its temporary and its rename leaves "<file>.tmp-<pid>-<n>" behind, whichever
// writer it was (the stores, the remote values, the install id, preview pictures); the start sweeps those
// of dead writers everywhere under the data directory and keeps those of writers that still run.
TEST(Files, StaleTemporariesOfDeadWritersAreRemoved) {
    TempDir dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "playerData.json", "{}"));
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Once the child is waited for, its id no longer belongs to a process, which makes it a real
    // dead writer.
    waitpid(dead, nullptr, 0);
    const std::string deadTag = ".tmp-" + std::to_string(dead) + "-0";
    // The parent process is still running, so a temporary with its id must be kept.
    const std::string liveName = "playerData.json.tmp-" + std::to_string(getppid()) + "-3";
    fs::create_directory(dir / "CaptureImage");
    for (const char* name : {"playerData.json", "itemCreated.json", "remote_config.json", "install-id",
                             "CaptureImage/CameraScreenShot4.png"})
        std::ofstream(dir / (name + deadTag)) << "half a write";
    // Beside the living writer's file, one name has no process id and number after ".tmp-", and
    // one has no file name in front of it.
    for (const std::string& name :
         {liveName, std::string("playerData.json.tmp-notes"), std::string(".tmp-1-1")})
        std::ofstream(dir / name) << "not a dead writer's";

    // Five are the names of the first loop, including the one in the subfolder.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 5);
    std::vector<std::string> kept = {".tmp-1-1", "CaptureImage", "playerData.json",
                                     "playerData.json.tmp-notes", liveName};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir.Path()), kept);
    EXPECT_TRUE(Names(dir / "CaptureImage").empty());
    EXPECT_EQ(Files::ReadAll(dir / "playerData.json"), "{}");
}

// Opening a FIFO for reading waits for a writer; a store file must never hang the start.
TEST(Files, ReadAllRefusesWhatIsNotARegularFileWithoutBlocking) {
    TempDir dir;
    // Nothing ever opens the other end, so a plain blocking open would hang the test here.
    ASSERT_EQ(::mkfifo((dir / "playerData.json").c_str(), 0600), 0);
    std::vector<std::string> warnings;
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    EXPECT_EQ(Files::ReadAll(dir / "playerData.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll("/dev/null"), std::nullopt);
    engine::Debug::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(Files, ReadAllRefusesAFileOverItsBoundWithOneLine) {
    TempDir dir;
    const fs::path file = dir / "itemCreated.json";
    std::ofstream(file) << std::string(1000, ' ');
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The bound is inclusive: 1000 bytes are refused at 999 and read at 1000, and only the refusal
    // logs a line.
    EXPECT_EQ(Files::ReadAll(file, 999), std::nullopt);
    EXPECT_EQ(Files::ReadAll(file, 1000)->size(), 1000u);
    engine::Debug::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos);
}

// The rename is only durable once its folder is flushed, and a new folder only once its parent is: a
// failure there must reach the caller, and every folder a write creates must be flushed into its parent.
TEST(Files, WriteAtomicFlushesNewFoldersAndReportsAFailedFlush) {
    TempDir dir;
    static std::vector<fs::path> flushed;
    static fs::path failing;
    // The statics keep their contents when the test is repeated in one process.
    flushed.clear();
    Files::SetFolderSyncHook([](const fs::path& folder) {
        flushed.push_back(folder);
        return folder != failing;
    });
    EXPECT_TRUE(Files::WriteAtomic(dir / "CaptureImage" / "deeper" / "shot.png", "png"));
    // Parents come before children: the first two flushes record the new folders, and the last one
    // records the renamed file.
    EXPECT_EQ(flushed,
              (std::vector<fs::path>{dir.Path(), dir / "CaptureImage", dir / "CaptureImage" / "deeper"}));

    failing = dir.Path();
    // The flush comes after the rename, so false here does not mean that the old content is still
    // in place.
    EXPECT_FALSE(Files::WriteAtomic(dir / "playerData.json", "{}"));
    EXPECT_EQ(Files::ReadAll(dir / "playerData.json"), "{}"); // whole, but not known to be durable
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"CaptureImage", "playerData.json"}));
    Files::SetFolderSyncHook(nullptr);
    failing.clear();
}

} // namespace
