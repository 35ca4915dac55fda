// One preference write, committed before the call returns, as the game makes them. The baseline is one
// bare SQLite upsert in WAL mode with synchronous FULL, on the same machine in the same run:
// BM_SetInt over BM_SqliteUpsert (median) and BM_SetStringNewKeys's slowest_us over the baseline's.
#include <sqlite3.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "platform/storage/Prefs.h"

namespace {

class Store {
public:
    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-bench-XXXXXX").string();
        _dir = ::mkdtemp(pattern.data());
        engine::Debug::SetStderrEnabled(false);
        platform::Prefs::Open(_dir / "prefs.db");
    }
    ~Store() {
        platform::Prefs::Close();
        std::filesystem::remove_all(_dir);
    }

private:
    std::filesystem::path _dir;
};

void BM_SetInt(benchmark::State& state) {
    Store store;
    int value = 0;
    for (auto _ : state)
        platform::Prefs::SetInt("Times_play", ++value);
}
BENCHMARK(BM_SetInt)->UseRealTime();

// Distinct keys grow the table and the log, so background checkpoints run during the measurement. The
// slowest write is reported too: a checkpoint on the caller's thread would show there as a stall.
void BM_SetStringNewKeys(benchmark::State& state) {
    Store store;
    int key = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const std::string name = "Unlock_Catalog" + std::to_string(++key);
        const auto start = std::chrono::steady_clock::now();
        platform::Prefs::SetString(name, "1,2,3,4,5,6");
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
}
BENCHMARK(BM_SetStringNewKeys)->UseRealTime();

// Each statement its own transaction, as each preference write is.
void BM_SqliteUpsert(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestiary-bench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    bool ready = sqlite3_open((dir / "plain.db").c_str(), &db) == SQLITE_OK &&
                 sqlite3_exec(db,
                              "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                              "CREATE TABLE kv(key TEXT PRIMARY KEY, value)",
                              nullptr, nullptr, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db,
                                    "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                    -1, &upsert, nullptr) == SQLITE_OK;
    int value = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        if (!ready) {
            state.SkipWithError("SQLite could not be set up");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        sqlite3_bind_text(upsert, 1, "Times_play", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("the upsert failed");
        sqlite3_reset(upsert);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteUpsert)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
