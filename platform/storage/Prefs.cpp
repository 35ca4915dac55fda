#include "platform/storage/Prefs.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <unordered_map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "platform/storage/PrefsCheckpointer.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps each value's own type (integer, real or text).
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

enum Statement { Select, Upsert, Exists, Delete, DeleteEvery, SelectAll, StatementCount };

constexpr std::array<const char*, StatementCount> STATEMENT_TEXT = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, value FROM prefs ORDER BY key",
};

// A key's stored value with its type; monostate for a key that is not stored.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

bool SameValue(const Value& a, const Value& b) {
    // Floats by their bits: -0.0 is not 0.0 to the store, and a NaN is written again rather than kept.
    if (const auto* x = std::get_if<double>(&a))
        if (const auto* y = std::get_if<double>(&b)) return std::memcmp(x, y, sizeof *x) == 0;
    return a == b;
}

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct Store {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, StatementCount> statements{};
    std::unique_ptr<PrefsCheckpointer> checkpointer;
    // What the database holds for the keys read or written so far: this connection is its only writer,
    // and a value enters only once SQLite has answered for it (a read that failed is asked again). The
    // whole store is read in when it opens; while complete, a key not in it is not stored.
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> known;
    bool complete = false;

    ~Store() {
        checkpointer.reset(); // its connection goes first, so ours is the last and may remove the log
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
        if (db) {
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            sqlite3_close(db);
        }
    }
};

std::unique_ptr<Store> g_store;

// An empty view may carry a null pointer, which SQLite would store as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// A column's value when it has a type Prefs reads and writes; nullopt for a NULL or a blob.
std::optional<Value> ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Value{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return Value{sqlite3_column_double(statement, column)};
    case SQLITE_TEXT:
        return Value{ColumnText(statement, column)};
    default:
        return std::nullopt;
    }
}

// One cached statement for one call: reset and unbound when the call ends, whichever way it ends.
class Use {
public:
    explicit Use(Statement which) : _statement(g_store ? g_store->statements[which] : nullptr) {}
    ~Use() {
        if (_statement) {
            sqlite3_reset(_statement);
            sqlite3_clear_bindings(_statement);
        }
    }
    explicit operator bool() const { return _statement != nullptr; }
    sqlite3_stmt* operator*() const { return _statement; }
    void BindKey(std::string_view key) { BindText(_statement, 1, key); }

private:
    sqlite3_stmt* _statement;
};

std::string Quoted(std::string_view key) {
    std::string quoted(1, '"');
    quoted.append(key).push_back('"');
    return quoted;
}

// Only damage inside the file itself justifies moving it aside. A file that cannot be opened for any other
// reason (its log cannot be created, a read-only folder, no permission, no descriptors left, a table of
// another shape) may be perfectly healthy, and the next launch may well open it again.
bool IsCorrupt(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct OpenFailure {
    int code;
    std::string message;
};

// The store is small (a few hundred keys at most): read whole when it opens, every read after is answered
// from memory. A row Prefs cannot read (a NULL, a blob), or a read that stopped, leaves it incomplete: a key
// not read in is then asked of the database.
void ReadIn(Store& store) {
    sqlite3_stmt* all = store.statements[SelectAll];
    bool typed = true;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(all)) == SQLITE_ROW) {
        if (std::optional<Value> value = ColumnValue(all, 1))
            store.known.emplace(ColumnText(all, 0), std::move(*value));
        else
            typed = false;
    }
    sqlite3_reset(all);
    store.complete = typed && code == SQLITE_DONE;
}

int WalHook(void* checkpointer, sqlite3*, const char*, int pages) {
    if (pages >= Prefs::CHECKPOINT_PAGES) static_cast<PrefsCheckpointer*>(checkpointer)->Request();
    return SQLITE_OK;
}

std::optional<OpenFailure> OpenStore(const fs::path& file, std::unique_ptr<Store>& result) {
    auto store = std::make_unique<Store>();
    const bool inMemory = file == ":memory:";
    int code = sqlite3_open_v2(file.c_str(), &store->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failure = [&](int failed) {
        return OpenFailure{failed, store->db ? sqlite3_errmsg(store->db) : sqlite3_errstr(failed)};
    };
    if (code != SQLITE_OK) return failure(code);
    sqlite3_extended_result_codes(store->db, 1);
    sqlite3_busy_timeout(store->db, 1000);
    sqlite3_wal_autocheckpoint(store->db, 0);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", SCHEMA})
        if ((code = sqlite3_exec(store->db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failure(code);
    // A damaged page deep in the file is found here rather than by some later read.
    sqlite3_stmt* check = nullptr;
    if ((code = sqlite3_prepare_v2(store->db, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return failure(code);
    code = sqlite3_step(check);
    bool healthy = code == SQLITE_ROW && ColumnText(check, 0) == "ok";
    sqlite3_finalize(check);
    if (!healthy) return OpenFailure{SQLITE_CORRUPT, "the integrity check failed"};
    for (int i = 0; i < StatementCount; ++i)
        if ((code = sqlite3_prepare_v3(store->db, STATEMENT_TEXT[i], -1, SQLITE_PREPARE_PERSISTENT,
                                       &store->statements[i], nullptr)) != SQLITE_OK)
            return failure(code);
    if (!inMemory) {
        store->checkpointer = std::make_unique<PrefsCheckpointer>(file);
        sqlite3_wal_hook(store->db, WalHook, store->checkpointer.get());
    }
    ReadIn(*store);
    result = std::move(store);
    return std::nullopt;
}

void MoveAside(const fs::path& file, fs::path& movedTo) {
    const std::string stamp = ".corrupt-" + std::to_string(std::time(nullptr));
    movedTo = file;
    movedTo += stamp;
    for (int n = 1; fs::exists(movedTo); ++n) {
        movedTo = file;
        movedTo += stamp + "-" + std::to_string(n);
    }
    fs::rename(file, movedTo);
    // The log and its index belong to the damaged file; replayed into a fresh one they would corrupt it.
    std::error_code ignored;
    fs::path log = file, movedLog = movedTo;
    log += "-wal";
    movedLog += "-wal";
    if (fs::exists(log, ignored)) fs::rename(log, movedLog, ignored);
    fs::path index = file;
    index += "-shm";
    fs::remove(index, ignored);
}

bool Step(Use& use, std::string_view what, std::string_view key) {
    const int code = sqlite3_step(*use);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    engine::Debug::LogError("Preferences: " + std::string(what) + " " + Quoted(key) +
                            " failed: " + sqlite3_errmsg(g_store->db));
    return false;
}

// The key's stored value (monostate when it is not stored); nullopt when the store is closed or the read
// failed.
std::optional<Value> Stored(std::string_view key) {
    if (!g_store) return std::nullopt;
    if (auto found = g_store->known.find(key); found != g_store->known.end()) return found->second;
    if (g_store->complete) return Value{};
    Use use(Select);
    use.BindKey(key);
    Value value;
    switch (sqlite3_step(*use)) {
    case SQLITE_ROW:
        if (std::optional<Value> typed = ColumnValue(*use, 0)) {
            value = std::move(*typed);
            break;
        }
        return Value{}; // a NULL or a blob: no value of any type Prefs reads, and never written by it
    case SQLITE_DONE:
        break;
    default:
        return std::nullopt;
    }
    g_store->known.emplace(std::string(key), value);
    return value;
}

// Something the database was asked to change may or may not have changed: the key is asked of it again.
void Unknown(std::string_view key) {
    g_store->known.erase(std::string(key));
    g_store->complete = false;
}

// The stored value when it has the wanted type.
template <typename T> std::optional<T> ReadValue(std::string_view key) {
    std::optional<Value> value = Stored(key);
    if (const T* typed = value ? std::get_if<T>(&*value) : nullptr) return *typed;
    return std::nullopt;
}

// Binds a value Prefs writes (never monostate) as the upsert's second parameter.
void BindValue(sqlite3_stmt* statement, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 2, *integer);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
}

// A value the store already holds is on disk as surely as a new commit of it would be: it is not written
// again.
bool Write(std::string_view key, std::string_view what, Value value) {
    Use use(Upsert);
    if (!use) {
        engine::Debug::LogWarning("Preferences are not open; dropped the write of " + Quoted(key));
        return false;
    }
    if (auto known = g_store->known.find(key);
        known != g_store->known.end() && SameValue(known->second, value))
        return true;
    use.BindKey(key);
    BindValue(*use, value);
    if (!Step(use, what, key)) {
        Unknown(key);
        return false;
    }
    g_store->known.insert_or_assign(std::string(key), std::move(value));
    return true;
}

} // namespace

bool Prefs::Open(const fs::path& databaseFile) {
    Close();
    std::error_code error;
    if (databaseFile.has_parent_path()) fs::create_directories(databaseFile.parent_path(), error);
    std::optional<OpenFailure> failure = OpenStore(databaseFile, g_store);
    if (failure && IsCorrupt(failure->code) && fs::is_regular_file(databaseFile, error)) {
        fs::path movedTo;
        try {
            MoveAside(databaseFile, movedTo);
            engine::Debug::LogError("The preferences database " + databaseFile.string() +
                                    " was unreadable (" + failure->message + "); moved it to " +
                                    movedTo.string() + " and started a fresh store");
            failure = OpenStore(databaseFile, g_store);
        } catch (const fs::filesystem_error& moveError) {
            engine::Debug::LogError("The preferences database " + databaseFile.string() + " is unreadable (" +
                                    failure->message + ") and cannot be moved aside: " + moveError.what());
        }
    }
    if (!failure) return true;
    engine::Debug::LogError("Cannot open the preferences database " + databaseFile.string() + " (" +
                            failure->message +
                            "); the file is left as it is and preferences will not be kept after this run");
    OpenStore(":memory:", g_store);
    return false;
}

void Prefs::Close() {
    g_store.reset();
}

namespace {
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::Preferences, &Prefs::Close);
} // namespace

bool Prefs::IsOpen() {
    return g_store != nullptr;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    std::optional<std::int64_t> value = ReadValue<std::int64_t>(key);
    if (!value || *value < INT_MIN || *value > INT_MAX) return defaultValue;
    return static_cast<int>(*value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    std::optional<double> value = ReadValue<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = ReadValue<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Prefs::SetInt(std::string_view key, int value) {
    return Write(key, "SetInt", std::int64_t{value});
}

bool Prefs::SetFloat(std::string_view key, float value) {
    return Write(key, "SetFloat", double{value});
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, "SetString", std::string(value));
}

std::optional<int> Prefs::AddInt(std::string_view key, int delta, int defaultValue) {
    const std::int64_t sum = std::int64_t(GetInt(key, defaultValue)) + delta;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    if (!SetInt(key, value)) return std::nullopt;
    return value;
}

bool Prefs::HasKey(std::string_view key) {
    if (g_store)
        if (auto known = g_store->known.find(key); known != g_store->known.end())
            return !std::holds_alternative<std::monostate>(known->second);
    Use use(Exists);
    if (!use) return false;
    use.BindKey(key);
    return sqlite3_step(*use) == SQLITE_ROW;
}

bool Prefs::DeleteKey(std::string_view key) {
    Use use(Delete);
    if (!use) {
        engine::Debug::LogWarning("Preferences are not open; dropped the deletion of " + Quoted(key));
        return false;
    }
    use.BindKey(key);
    if (!Step(use, "DeleteKey", key)) {
        Unknown(key);
        return false;
    }
    g_store->known.insert_or_assign(std::string(key), Value{});
    return true;
}

bool Prefs::DeleteAll() {
    Use use(DeleteEvery);
    if (!use) {
        engine::Debug::LogWarning("Preferences are not open; dropped DeleteAll");
        return false;
    }
    g_store->known.clear();
    // Emptied, nothing is stored; failed, the database is asked again.
    g_store->complete = Step(use, "DeleteAll", "");
    return g_store->complete;
}

std::vector<Prefs::Entry> Prefs::All() {
    std::vector<Entry> entries;
    Use use(SelectAll);
    if (!use) return entries;
    while (sqlite3_step(*use) == SQLITE_ROW) {
        Entry entry{};
        entry.key = ColumnText(*use, 0);
        switch (sqlite3_column_type(*use, 1)) {
        case SQLITE_INTEGER:
            entry.kind = Entry::Kind::Int;
            entry.intValue = sqlite3_column_int64(*use, 1);
            break;
        case SQLITE_FLOAT:
            entry.kind = Entry::Kind::Float;
            entry.floatValue = sqlite3_column_double(*use, 1);
            break;
        default:
            entry.kind = Entry::Kind::String;
            entry.stringValue = ColumnText(*use, 1);
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace platform
