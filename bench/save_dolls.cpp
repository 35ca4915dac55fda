// One doll save rewrites the whole "playerData.json": the cost per save with 10, 100 and 10,000 saved
// dolls, on disk (atomic replace with its flushes) and for the text alone. The baseline is a plain C
// writer of the same bytes with the same fsync, rename and folder sync: SaveDollsToDisk/10000 over
// CWriterToDisk/10000 is the figure to watch (goal: at most 2).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

fs::path TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "vestiary-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

void SaveDollsToDisk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const fs::path dir = TemporaryFolder();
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
// The same bytes from snprintf into one buffer, written, synced and renamed into place, then the folder
// synced: what any writer of this file must at least pay.
void CWriterToDisk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const PlayerData data = Dolls(count);
    const fs::path dir = TemporaryFolder();
    const std::string temporary = (dir / "playerData.json.tmp").string(),
                      file = (dir / "playerData.json").string();
    std::vector<char> buffer;
    for (auto _ : state) {
        buffer.resize(static_cast<std::size_t>(count) * 1024 + 64); // a doll takes under 700 bytes
        char* at = buffer.data();
        char* end = buffer.data() + buffer.size();
        at += std::snprintf(at, end - at, "{\"ListData\":[");
        for (std::size_t d = 0; d < data.ListData.size(); ++d) {
            const UserDataInGame& doll = data.ListData[d];
            at += std::snprintf(at, end - at, "%s{\"PreviewPath\":\"%s\",\"Items\":[", d ? "," : "",
                                doll.PreviewPath.c_str());
            for (std::size_t i = 0; i < doll.Items.size(); ++i)
                at += std::snprintf(at, end - at, "%s{\"instanceID\":%d}", i ? "," : "", doll.Items[i]);
            at += std::snprintf(at, end - at, "],\"Id\":%d,\"color\":\"%s\",\"ColorSkin\":\"%s\"}", doll.Id,
                                doll.color.c_str(), doll.ColorSkin.c_str());
        }
        at += std::snprintf(at, end - at, "],\"SaveIds\":[");
        for (std::size_t i = 0; i < data.SaveIds.size(); ++i)
            at += std::snprintf(at, end - at, "%s%d", i ? "," : "", data.SaveIds[i]);
        at += std::snprintf(at, end - at, "]}");
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && ::write(fd, buffer.data(), at - buffer.data()) == at - buffer.data() &&
                  ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
        int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ok = ok && folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0) ::close(folder);
        if (!ok) state.SkipWithError("the C write failed");
    }
    // The same bytes as the game's writer, or the comparison means nothing.
    if (std::string(buffer.data(), std::strlen(buffer.data())) != WritePlayerData(data))
        state.SkipWithError("the C writer's bytes differ from the game's");
    fs::remove_all(dir);
    state.SetComplexityN(count);
}
BENCHMARK(CWriterToDisk)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK(WriteDollsText)
    ->Arg(10)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
