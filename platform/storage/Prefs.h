#pragma once
// The preferences store: integers, floats and strings by key, on SQLite in WAL mode.
// Every write is committed before the call returns, so it survives a crash of the game; with the
// database's synchronous=NORMAL a power loss can lose at most the last few writes, never corrupt the store.
// A corrupt or unreadable database is moved aside (an error line names the new name) and a fresh store is
// started. Before Open (and after Close) reads answer their defaults and writes are dropped with a warning.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Prefs {
public:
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
