// One frame of a scene of idle objects: the fixed cost the frame loop adds to everything else.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

class Idle : public engine::Component {
protected:
    void Update() override {}
};

class Other : public engine::Component {
protected:
    void Update() override {}
};

void BuildIdleScene(int count) {
    // A shallow tree like the screens': a few roots with many children each.
    engine::Transform* root = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) root = &engine::GameObject::Create("Root")->GetTransform();
        engine::GameObject* go = engine::GameObject::Create("Object", root);
        go->AddComponent<Idle>();
        go->AddComponent<Other>();
    }
}

void BM_IdleFrame(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    BuildIdleScene(count);
    scene.Loop().RunFrame(); // Start pass and the first build of the update list
    for (auto _ : state)
        scene.Loop().RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IdleFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame when one object is created and one destroyed every frame, so the scene-order
// list of components is rebuilt each time.
void BM_IdleFrameWithChurn(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    BuildIdleScene(count);
    scene.Loop().RunFrame();
    for (auto _ : state) {
        engine::GameObject* go = engine::GameObject::Create("Spark");
        go->AddComponent<Idle>();
        engine::Destroy(go);
        scene.Loop().RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_IdleFrameWithChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
