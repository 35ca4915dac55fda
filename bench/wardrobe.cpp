// The wardrobe at start-up and in play: loading every catalog and item of the shipped assets, and
// dressing the doll (one UpdateItem per tab, then a frame so destroyed pieces are removed).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/DollBuilder.h"
#include "game/core/DollData.h"
#include "game/core/ItemDatabase.h"
#include "game/core/ModelController.h"

namespace {

using namespace Vestiary;

// The database is built, loaded and destroyed inside the timed loop, so every iteration pays for a
// full load.
void BM_LoadWardrobe(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    std::size_t items = 0;
    for (auto _ : state) {
        ItemDatabase database;
        database.Load();
        for (const auto& [folder, list] : database.Folders())
            items += list.size();
    }
    // items has already been summed over all iterations, so it is not multiplied by the iteration
    // count as a per-pass figure would be.
    state.SetItemsProcessed(static_cast<std::int64_t>(items));
}
BENCHMARK(BM_LoadWardrobe)->Unit(benchmark::kMillisecond);

void BM_DressOneItemPerTab(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    ItemDatabase database;
    database.Load();
    AssetProblems problems;
    DollData doll = DollData::Load(problems).value_or(DollData{});
    std::vector<std::vector<const ItemSO*>> tabs;
    // A tab name without a catalog is skipped, so tabs may be shorter than doll.tabs.
    for (const std::string& name : doll.tabs)
        if (const CatalogSO* catalog = database.FindCatalog(name))
            tabs.push_back(database.ListItems(*catalog));

    // Declared after the database, so the scene is destroyed first, while the items that tabs
    // points at still exist.
    engine::Scene scene;
    ModelController* controller = DollBuilder::Build(database, nullptr);
    controller->CheckUnderwear();
    controller->CheckBra();
    controller->SetItemDefault();
    std::size_t round = 0, worn = 0;
    for (auto _ : state) {
        for (const auto& items : tabs) {
            if (items.empty()) continue;
            // Each tab cycles at its own length: with 3 items, rounds 0 to 4 pick items 0, 1, 2,
            // 0, 1.
            controller->UpdateItem(items[round % items.size()]);
            ++worn;
        }
        ++round;
        scene.Loop().RunFrame();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(worn));
}
BENCHMARK(BM_DressOneItemPerTab)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
