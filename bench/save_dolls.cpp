// One doll save rewrites the whole "playerData.json": the cost per save with 10, 100 and 10,000 saved
// dolls, on disk (atomic replace with its flushes) and for the text alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/persistence/GameDataManager.h"
#include "game/persistence/SaveFormat.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

namespace fs = std::filesystem;

// A doll as the game saves one: an item per slot of the doll.
UserDataInGame Doll(int id) {
    UserDataInGame doll;
    doll.Id = id;
    doll.PreviewPath =
        "/home/player/.local/share/vestiary/CaptureImage/CameraScreenShot" + std::to_string(id) + ".png";
    for (int slot = 0; slot < 19; ++slot)
        doll.Items.push_back(1000003 * (id + 1) + slot * 7919);
    doll.color = "FF8000";
    doll.ColorSkin = "F2D0B8";
    return doll;
}

PlayerData Dolls(int count) {
    PlayerData data;
    for (int id = 0; id < count; ++id) {
        data.ListData.push_back(Doll(id));
        data.SaveIds.push_back(id);
    }
    return data;
}

void SaveDollsToDisk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string pattern = (fs::temp_directory_path() / "vestiary-bench-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    engine::Debug::SetStderrEnabled(false);
    platform::SetDataDirectory(dir);
    platform::Prefs::Open(dir / "prefs.db");
    {
        engine::Scene scene;
        GameDataManager* store =
            engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        PlayerData data = Dolls(count);
        store->listPlayerData = data.ListData;
        store->listSaveIdsDoll = data.SaveIds;
        // An edit keeps the count fixed, so every iteration is the same rewrite.
        UserDataInGame edited = Doll(count / 2);
        for (auto _ : state) {
            edited.color = edited.color == "FF8000" ? "0080FF" : "FF8000";
            if (!store->EditUerData(edited)) state.SkipWithError("the save failed");
        }
        state.counters["file_bytes"] = static_cast<double>(fs::file_size(dir / "playerData.json"));
    }
    platform::Prefs::Close();
    platform::SetDataDirectory({});
    fs::remove_all(dir);
    state.SetComplexityN(count);
}
BENCHMARK(SaveDollsToDisk)
    ->Arg(10)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void WriteDollsText(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const PlayerData data = Dolls(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePlayerData(data));
    state.SetComplexityN(count);
}
BENCHMARK(WriteDollsText)
    ->Arg(10)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
