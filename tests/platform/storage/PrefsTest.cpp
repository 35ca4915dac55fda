/*
 * Tests the typed key-value store, an SQLite file with a write-ahead log behind static functions,
 * mostly by writing, closing, reopening and reading back. Every successful write must be in the
 * file when the call returns, while reads are answered from memory. When Open cannot use the file
 * it either moves a corrupt one aside and starts afresh, or leaves a healthy one untouched and
 * runs in memory. The store is one per process, so the fixture closes it after each test and
 * collects the errors it logs.
 */
#include "platform/storage/Prefs.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"

using platform::Prefs;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only errors are kept; the tests count them, and lines of lower levels would upset that
        // count.
        engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // Closing comes first so that errors logged meanwhile still reach the sink, and so that
        // the database is shut before the temporary folder goes.
        Prefs::Close();
        engine::Debug::SetSink(nullptr);
    }
    fs::path File() const { return dir / "prefs.db"; }
    // Lists the damaged databases that Open has renamed, recognised by the prefix it gives them.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    TempDir dir;
    std::vector<std::string> errors;
};

TEST_F(PrefsTest, ValuesSurviveCloseAndReopenWithTheirTypes) {
    ASSERT_TRUE(Prefs::Open(File()));
    Prefs::SetInt("Times_play", 3);
    // The smallest int, written this way because 2147483648 does not fit an int literal before the
    // minus applies.
    Prefs::SetInt("negative", -2147483647 - 1);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("Unlock_Hair", "1,4,7");
    Prefs::SetString("empty", "");
    // The empty string is a key like any other.
    Prefs::SetString("", "empty key");
    Prefs::SetInt("Times_play", 4); // overwrite
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(File()));
    EXPECT_EQ(Prefs::GetInt("Times_play"), 4);
    EXPECT_EQ(Prefs::GetInt("negative"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("Unlock_Hair"), "1,4,7");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString(""), "empty key");

    std::vector<Prefs::Entry> all = Prefs::All();
    std::vector<std::string> keys;
    for (const auto& entry : all)
        keys.push_back(entry.key);
    // All() answers in byte order of the keys: the empty key first, capitals before small letters.
    // The indexes below depend on it.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"", "Times_play", "Unlock_Hair", "empty", "negative", "volume"}));
    EXPECT_EQ(all[1].kind, Prefs::Entry::Kind::Int);
    EXPECT_EQ(all[1].intValue, 4);
    EXPECT_EQ(all[2].kind, Prefs::Entry::Kind::String);
    EXPECT_EQ(all[2].stringValue, "1,4,7");
    EXPECT_EQ(all[5].kind, Prefs::Entry::Kind::Float);
    EXPECT_DOUBLE_EQ(all[5].floatValue, 0.25);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, ReadsOfAMissingKeyOrAnotherTypeAnswerTheDefault) {
    ASSERT_TRUE(Prefs::Open(File()));
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 1.5f);
    Prefs::SetString("string", "12");
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetInt("missing", 5), 5);
    // No conversion takes place between types: the text "12" does not read as 12, nor does 1.5 as
    // an int.
    EXPECT_EQ(Prefs::GetInt("string", -1), -1);
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("int", 9.5f), 9.5f);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_EQ(Prefs::GetString("missing"), "");
    EXPECT_FALSE(Prefs::HasKey("missing"));

    Prefs::DeleteKey("int");
    EXPECT_FALSE(Prefs::HasKey("int"));
    EXPECT_TRUE(Prefs::HasKey("float"));
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, BeforeOpenReadsAnswerDefaultsAndWritesAreDropped) {
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("key", 1);
    EXPECT_EQ(Prefs::GetInt("key", 8), 8);
    EXPECT_FALSE(Prefs::HasKey("key"));
    EXPECT_TRUE(Prefs::All().empty());
    // Opening must not bring back the write made before it; it was dropped, not queued.
    ASSERT_TRUE(Prefs::Open(File()));
    EXPECT_FALSE(Prefs::HasKey("key"));
}

// Each write must be committed when the call returns: a child process that writes and then dies without
// closing the store stands in for a crash of the game.
TEST_F(PrefsTest, AWriteSurvivesAProcessThatDiesWithoutClosing) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool ok = Prefs::Open(File());
        Prefs::SetInt("firstChoice", 1);
        Prefs::SetString("Unlock_Top", "2");
        // _exit skips destructors and exit handlers, so nothing gets a chance to close or flush
        // the store. The status carries whether Open worked.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_TRUE(Prefs::Open(File()));
    EXPECT_EQ(Prefs::GetInt("firstChoice"), 1);
    EXPECT_EQ(Prefs::GetString("Unlock_Top"), "2");
}

// Garbage where the header should be, and a valid file with one page of its table overwritten.
TEST_F(PrefsTest, ACorruptDatabaseIsMovedAsideAndAFreshStoreWorks) {
    for (bool damageInside : {false, true}) {
        SCOPED_TRACE(damageInside ? "damaged page" : "garbage file");
        std::string original;
        if (damageInside) {
            ASSERT_TRUE(Prefs::Open(File()));
            // 400 values of 100 characters are over 40,000 bytes, so the table spreads over many
            // pages.
            for (int i = 0; i < 400; ++i)
                Prefs::SetString("key" + std::to_string(i), std::string(100, 'x'));
            Prefs::Close();
            std::fstream file(File(), std::ios::in | std::ios::out | std::ios::binary);
            // Bytes 4196 to 7195 are overwritten, inside the second 4096-byte block. The file
            // header stays intact, so the damage does not show from the header alone.
            file.seekp(4096 + 100);
            file << std::string(3000, '\x5a');
        } else {
            std::ofstream(File(), std::ios::binary) << std::string(6000, '\x7f') << "not a database";
        }
        errors.clear();

        EXPECT_TRUE(Prefs::Open(File()));
        std::vector<fs::path> moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        ASSERT_FALSE(errors.empty());
        // The first error has to name the file's new place, so that the player's data can be found
        // again.
        EXPECT_NE(errors.front().find(moved.front().string()), std::string::npos) << errors.front();

        Prefs::SetInt("after", 2);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(File()));
        EXPECT_EQ(Prefs::GetInt("after"), 2);
        // Just the new key is there: nothing of the 400 old ones is carried over.
        EXPECT_EQ(Prefs::All().size(), 1u);
        Prefs::Close();
        // Both files go so that the next round starts empty and again finds exactly one moved
        // file.
        fs::remove(moved.front());
        fs::remove(File());
    }
}

TEST_F(PrefsTest, AnUnusablePathFallsBackToMemoryForThisRun) {
    fs::path blocked = dir / "file";
    std::ofstream(blocked) << "a file where a folder should be";
    // The parent of the path is a file, so the database can be neither opened nor created. Open
    // answers false, yet the store counts as open and works in memory.
    EXPECT_FALSE(Prefs::Open(blocked / "prefs.db"));
    EXPECT_TRUE(Prefs::IsOpen());
    Prefs::SetInt("key", 3);
    EXPECT_EQ(Prefs::GetInt("key"), 3);
    EXPECT_FALSE(errors.empty());
}

// A healthy store that cannot be opened this time (its log cannot be created; the database path is a
// folder; no descriptors left) must be left exactly as it is, and the next launch that can open it finds
// every value. These hold for root too, unlike a read-only folder.
TEST_F(PrefsTest, AHealthyStoreThatCannotBeOpenedIsLeftAloneAndTheRunUsesMemory) {
    struct Case {
        const char* name;
        // One makes the store impossible to open, the other undoes it; both get the database's
        // path.
        std::function<void(const fs::path&db)> block, unblock;
    };
    const Case cases[] = {
        {"a folder where the log goes",
         [](const fs::path& db) { fs::create_directory(fs::path(db.string() + "-wal")); },
         [](const fs::path& db) { fs::remove(fs::path(db.string() + "-wal")); }},
        {"no file descriptors left",
         [](const fs::path&) {
             rlimit limit{};
             getrlimit(RLIMIT_NOFILE, &limit);
             limit.rlim_cur = 3; // stdin, stdout and stderr take them all
             setrlimit(RLIMIT_NOFILE, &limit);
         },
         [](const fs::path&) {
             rlimit limit{};
             // The soft limit may be raised up to the hard one without privilege, which is why the
             // block lowers only the soft one.
             getrlimit(RLIMIT_NOFILE, &limit);
             limit.rlim_cur = limit.rlim_max;
             setrlimit(RLIMIT_NOFILE, &limit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Prefs::Open(File()));
        ASSERT_TRUE(Prefs::SetInt("Times_play", 7));
        Prefs::Close();
        std::ifstream before(File(), std::ios::binary);
        // The whole file is kept, to compare byte for byte after the failed Open.
        const std::string bytes{std::istreambuf_iterator<char>(before), {}};
        errors.clear();

        c.block(File());
        const bool opened = Prefs::Open(File());
        // The block is lifted before anything is checked, since reading the file again needs a
        // descriptor too.
        c.unblock(File());
        EXPECT_FALSE(opened);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(MovedAside().empty());
        std::ifstream after(File(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), bytes);
        // The run goes on in memory, without the stored values.
        EXPECT_TRUE(Prefs::SetInt("key", 3));
        EXPECT_EQ(Prefs::GetInt("key"), 3);
        // The stored 7 must not show: the memory store starts empty and answers the default.
        EXPECT_EQ(Prefs::GetInt("Times_play"), 0);
        Prefs::Close();

        ASSERT_TRUE(Prefs::Open(File()));
        EXPECT_EQ(Prefs::GetInt("Times_play"), 7);
        // What was written in memory is gone after Close; it is not merged into the file later.
        EXPECT_FALSE(Prefs::HasKey("key"));
        Prefs::Close();
    }
}

TEST_F(PrefsTest, AFolderWhereTheDatabaseShouldBeIsNotMovedAside) {
    fs::create_directory(File());
    // A folder is not a corrupt database, so it is refused without being renamed.
    EXPECT_FALSE(Prefs::Open(File()));
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PrefsTest, AddIntSaturatesAndAFailedWriteIsReported) {
    ASSERT_TRUE(Prefs::Open(File()));
    ASSERT_TRUE(Prefs::SetInt("high", INT_MAX));
    ASSERT_TRUE(Prefs::SetInt("low", INT_MIN));
    // A sum past either end stays at that end instead of wrapping round to the opposite sign.
    EXPECT_EQ(Prefs::AddInt("high", 1), INT_MAX);
    EXPECT_EQ(Prefs::AddInt("low", -1), INT_MIN);
    // An absent key counts from the given default: 5 + 1 = 6.
    EXPECT_EQ(Prefs::AddInt("absent", 1, 5), 6);
    EXPECT_EQ(Prefs::GetInt("high"), INT_MAX);
    Prefs::Close();
    EXPECT_FALSE(Prefs::SetInt("closed", 1));
    EXPECT_FALSE(Prefs::SetString("closed", "x"));
    // With the store closed there is no new value to report, so the answer is nullopt and not a
    // number.
    EXPECT_EQ(Prefs::AddInt("closed", 1), std::nullopt);
}

// Reads after the first are answered from memory, and a write of the value the store already holds is
// not committed again: every read must still answer what was last written, whatever its type, and what
// the file holds once reopened.
TEST_F(PrefsTest, ReadsAnswerTheLastWriteOfEachKeyWithItsType) {
    ASSERT_TRUE(Prefs::Open(File()));
    // This read comes before the first write on purpose: an absence remembered from it must not
    // hide the value written next.
    EXPECT_EQ(Prefs::GetInt("tab_adsHat", -1), -1); // an absent key, now known to be absent
    // A write and the reads that must hold right after it. The steps run in order on one store,
    // and later ones build on the keys left by earlier ones.
    struct Step {
        const char* what;
        std::function<bool()> write;
        std::function<bool()> reads;
    };
    // The traps are writes that look like repeats. 2 as a float equals the stored int but must
    // change the type, and -0.0 compares equal to 0.0 although its sign must be kept. A text
    // written again after its deletion must be committed, although it is the value last written.
    const Step steps[] = {
        {"a new key", [] { return Prefs::SetInt("tab_adsHat", 1); },
         [] { return Prefs::GetInt("tab_adsHat") == 1; }},
        {"the same value", [] { return Prefs::SetInt("tab_adsHat", 1); },
         [] { return Prefs::GetInt("tab_adsHat") == 1 && Prefs::HasKey("tab_adsHat"); }},
        {"another value", [] { return Prefs::SetInt("tab_adsHat", 2); },
         [] { return Prefs::GetInt("tab_adsHat") == 2; }},
        {"the same number as a float", [] { return Prefs::SetFloat("tab_adsHat", 2); },
         [] { return Prefs::GetInt("tab_adsHat", -1) == -1 && Prefs::GetFloat("tab_adsHat") == 2; }},
        {"minus zero after zero",
         [] { return Prefs::SetFloat("zero", 0.0f) && Prefs::SetFloat("zero", -0.0f); },
         [] { return std::signbit(Prefs::GetFloat("zero", 1)); }},
        {"text",
         [] { return Prefs::SetString("Unlock_Hat", "[1]") && Prefs::SetString("Unlock_Hat", "[1]"); },
         [] { return Prefs::GetString("Unlock_Hat") == "[1]"; }},
        {"deleted", [] { return Prefs::DeleteKey("Unlock_Hat"); },
         [] { return !Prefs::HasKey("Unlock_Hat") && Prefs::GetString("Unlock_Hat", "none") == "none"; }},
        {"written again after its deletion", [] { return Prefs::SetString("Unlock_Hat", "[1]"); },
         [] { return Prefs::GetString("Unlock_Hat") == "[1]"; }},
        {"counted", [] { return Prefs::AddInt("count", 1) == 1 && Prefs::AddInt("count", 1) == 2; },
         [] { return Prefs::GetInt("count") == 2; }},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.write()) << step.what;
        EXPECT_TRUE(step.reads()) << step.what;
    }
    Prefs::Close();
    // Reopening drops what was held in memory, so these reads show what was really committed,
    // including the float type of the first key.
    ASSERT_TRUE(Prefs::Open(File()));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("tab_adsHat"), 2);
    EXPECT_EQ(Prefs::GetString("Unlock_Hat"), "[1]");
    EXPECT_EQ(Prefs::GetInt("count"), 2);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("count"));
    EXPECT_EQ(Prefs::GetInt("count", 7), 7);
    EXPECT_TRUE(errors.empty());
}

// Opening reads the store in; a row no setter writes (a NULL, put there by another program) still counts
// as a key, with no value of any type.
TEST_F(PrefsTest, AStoreReadInAtOpenAnswersLikeTheFile) {
    ASSERT_TRUE(Prefs::Open(File()));
    ASSERT_TRUE(Prefs::SetInt("Times_play", 3));
    Prefs::Close();
    // The row goes in through SQLite directly while the store is closed, as no setter can write a
    // NULL.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO prefs (key, value) VALUES ('blank', NULL)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(Prefs::Open(File()));
    EXPECT_EQ(Prefs::GetInt("Times_play"), 3);
    EXPECT_TRUE(Prefs::HasKey("blank"));
    // The key exists, but its NULL matches no type, so the getters answer their defaults.
    EXPECT_EQ(Prefs::GetInt("blank", 5), 5);
    EXPECT_EQ(Prefs::GetString("blank", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
    // A setter may replace the NULL, after which the key reads like any other.
    EXPECT_TRUE(Prefs::SetInt("blank", 1));
    EXPECT_EQ(Prefs::GetInt("blank"), 1);
}

// Automatic checkpoints are off; the background one must still recycle the log while the store stays
// open, or it would grow for the whole session. Once recycled, a write lands inside the file.
TEST_F(PrefsTest, TheLogIsRecycledWithoutClosing) {
    ASSERT_TRUE(Prefs::Open(File()));
    fs::path log = File();
    log += "-wal";
    // Each call commits on its own and adds at least one page to the log, so this passes the
    // checkpoint threshold with 200 to spare.
    for (int i = 0; i < Prefs::CHECKPOINT_PAGES + 200; ++i)
        Prefs::SetInt("key" + std::to_string(i), i);
    bool recycled = false;
    // The checkpoint runs in the background, so the test polls: up to 500 rounds of 10 ms, about
    // five seconds.
    for (int attempt = 0; attempt < 500 && !recycled; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto before = fs::file_size(log);
        Prefs::SetInt("tick", attempt);
        // A recycled log is written from its start again without shrinking, so a write that leaves
        // its size unchanged shows the reuse; otherwise the write would make it longer.
        recycled = fs::file_size(log) == before;
    }
    EXPECT_TRUE(recycled);
    EXPECT_EQ(Prefs::GetInt("key1000"), 1000);
    Prefs::Close();
    EXPECT_FALSE(fs::exists(log)); // Close checkpoints everything and removes the log
}

} // namespace
