#pragma once
// The preferences store: integers, floats and strings by key, on SQLite in WAL mode. Main thread only.
//
// Every write is one statement committed before the call returns, so it survives a crash of the game.
// Durability against power loss: with synchronous=NORMAL a commit is in the write-ahead log but not yet
// flushed to the disk, so a power loss can lose the writes since the last checkpoint (at most about
// CHECKPOINT_PAGES pages of log); the store itself stays consistent and opens normally. FULL would flush
// every commit, at about 30 times the cost of a write (docs/storage.md), too much for the frame.
//
// Checkpoints never run on the caller's thread: automatic checkpoints are off, and once the log holds
// CHECKPOINT_PAGES pages a background thread with its own connection copies it back into the database
// (a passive checkpoint, which never blocks a write). Close checkpoints what is left and removes the log.
//
// A corrupt database (not a database, a damaged page, a failed quick check) is moved aside to
// "<name>.corrupt-<unix time>" (an error line names it) and a fresh store is started. A database that cannot
// be opened for any other reason (its log cannot be created, a read-only folder, no permission, no file
// descriptors) is left alone: the store lives in memory for this run, and one error line says so. Before
// Open (and after Close) reads answer their defaults and writes are dropped with a warning.
//
// Writes answer false (with an error line) when the value was not stored: the store is not open, or
// SQLite refused the commit (a full disk, an I/O error).
//
// Values keep their type: GetInt of a key holding a string (or a float) answers the default.
//
// Reads are answered from memory: the store is read whole when it opens and this connection is the
// database's only writer. A write of the value a key already holds, with its type, returns true without a
// commit: that value is on disk already.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Prefs {
public:
    static constexpr int CHECKPOINT_PAGES = 1000;

    // True when the store at databaseFile is in use (fresh or recovered); false when it fell back to memory.
    static bool Open(const std::filesystem::path& databaseFile);
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    // Stored counters are outside data: key + delta saturates at the ends of int instead of overflowing.
    // The new value on success; nullopt when the write failed (the stored value is then unchanged).
    static std::optional<int> AddInt(std::string_view key, int delta, int defaultValue = 0);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Every key with its value, in key order (the driver's dump-prefs).
    struct Entry {
        enum class Kind { Int, Float, String } kind;
        std::string key;
        std::int64_t intValue = 0;
        double floatValue = 0;
        std::string stringValue;
    };
    static std::vector<Entry> All();
};

} // namespace platform
