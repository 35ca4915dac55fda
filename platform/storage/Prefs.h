#pragma once
// The preferences store: integers, floats and strings by key, on SQLite in WAL mode. Main thread only.
//
// Every write is one statement committed before the call returns, so it survives a crash of the game.
// Durability against power loss: with synchronous=NORMAL a commit is in the write-ahead log but not yet
// flushed to the disk, so a power loss can lose the writes since the last checkpoint (at most about
// CHECKPOINT_PAGES pages of log); the store itself stays consistent and opens normally.
//
// Checkpoints never run on the caller's thread: automatic checkpoints are off, and once the log holds
// CHECKPOINT_PAGES pages a background thread with its own connection copies it back into the database
// (a passive checkpoint, which never blocks a write). Close checkpoints what is left and removes the log.
//
// A corrupt or unreadable database is moved aside to "<name>.corrupt-<unix time>" (an error line names it)
// and a fresh store is started. When even that fails the store lives in memory for this run. Before Open
// (and after Close) reads answer their defaults and writes are dropped with a warning.
//
// Values keep their type: GetInt of a key holding a string (or a float) answers the default.
#include <cstdint>
#include <filesystem>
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
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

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
