// One preference write, committed before the call returns, as the game makes them.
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

} // namespace

BENCHMARK_MAIN();
