/*
 * Exercises the three outputs of Debug: the log file, the sink and stderr. Each test works in its
 * own temporary folder and reads back what was written there. The outputs are global settings that
 * outlive a test, so the file and the stderr level are put back in the destructor and the sink by
 * the test that set it.
 */
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LogTest : public testing::Test {
protected:
    // Process id and test name together keep the folder unique when tests run in parallel.
    LogTest() {
        _dir = fs::temp_directory_path() / ("vestiary_log_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    ~LogTest() override {
        // Logging to the file is switched off before its folder is deleted.
        Debug::SetLogFile({});
        Debug::SetStderrLevel(LogLevel::Warning);
        fs::remove_all(_dir);
    }
    fs::path File(const char* name = "vestiary.log") const { return _dir / name; }
    static std::string Read(const fs::path& file) {
        // Binary mode returns the bytes as written, with no newline conversion.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path _dir;
};

TEST_F(LogTest, FileGetsEveryLineStampedAndTheSinkToo) {
    std::vector<std::pair<LogLevel, std::string>> seen;
    Debug::SetSink([&](LogLevel level, std::string_view line) { seen.emplace_back(level, line); });
    Debug::SetLogFile(File());
    Debug::WriteFileHeader("==== launch");
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    Debug::SetLogFile({});
    // With the file switched off this line reaches the sink alone.
    Debug::Log("not in the file");
    Debug::SetSink(nullptr);

    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    // regex_match must cover the whole text, so a missing, extra or reordered line fails.
    const std::regex expected(stamp + "==== launch\n" + stamp + R"(\[Debug\] one\n)" + stamp +
                              R"(\[Warning\] two\n)" + stamp + R"(\[Error\] three\n)");
    const std::string text = Read(File());
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    // The sink gets three lines logged with the file on and one with it off; the header goes to
    // the file only. Its lines carry no stamp or level prefix.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], (std::pair<LogLevel, std::string>{LogLevel::Warning, "two"}));
}

TEST_F(LogTest, AFullFileMovesAsideKeepingOneOldFile) {
    // Each line below takes 59 bytes with its stamp: three fit under the limit, a fourth does not.
    constexpr std::uintmax_t Limit = 200;
    // An earlier launch left a file already near the limit, and an older rotated one.
    std::ofstream(File(), std::ios::binary) << std::string(150, 'a') << "\n";
    std::ofstream(File("vestiary.log.1"), std::ios::binary) << "oldest\n";
    Debug::SetLogFile(File(), Limit);
    for (int i = 0; i < 5; ++i) {
        Debug::Log("line " + std::to_string(i) + std::string(20, '.'));
        // Checked after each line, because the move must happen before a write that would pass the
        // limit, not after it.
        ASSERT_LE(fs::file_size(File()), Limit) << i;
    }
    Debug::SetLogFile({});

    struct Case {
        const char* file;
        std::vector<std::string> holds, lacks;
    };
    // The rotated file must hold the last full batch and nothing older, and the current file only
    // what came after it.
    for (const Case& c :
         {Case{"vestiary.log.1", {"line 0", "line 1", "line 2"}, {"oldest", "aaaa", "line 3"}},
          Case{"vestiary.log", {"line 3", "line 4"}, {"line 2"}}}) {
        const std::string text = Read(File(c.file));
        for (const std::string& line : c.holds)
            EXPECT_NE(text.find(line), std::string::npos) << c.file << " lacks " << line << ":\n" << text;
        for (const std::string& line : c.lacks)
            EXPECT_EQ(text.find(line), std::string::npos) << c.file << " holds " << line << ":\n" << text;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 2)
        << "one old file only";
}

TEST_F(LogTest, StderrShowsWarningsAndErrorsUnlessAskedForMore) {
    // Capturing starts before the first call, so the quiet debug line would be caught if it were
    // printed.
    testing::internal::CaptureStderr();
    Debug::Log("quiet debug");
    Debug::LogWarning("loud warning");
    Debug::LogError("loud error");
    Debug::SetStderrLevel(LogLevel::Debug);
    Debug::Log("verbose debug");
    const std::string err = testing::internal::GetCapturedStderr();
    // Stderr lines have the level prefix but no time stamp, unlike those in the file.
    EXPECT_EQ(err, "[Warning] loud warning\n[Error] loud error\n[Debug] verbose debug\n");
}

} // namespace
