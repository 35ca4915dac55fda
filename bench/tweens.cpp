// The tween pass: a frame's step over many live tweens, and the churn of short tweens made and finished.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void StepLiveTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count);
    for (int i = 0; i < count; ++i)
        Tween::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1e9f)
            .SetEase(i % 2 ? Ease::OutBack : Ease::OutQuad);
    for (auto _ : state)
        Tweens::Step(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
    Tweens::KillAll();
    Tweens::Step(0, 0);
}
BENCHMARK(StepLiveTweens)->Arg(100)->Arg(1000)->Arg(10000);

// A popup's open and close: two tweens and a two-part sequence made, run to the end and dropped.
void PopupChurn(benchmark::State& state) {
    float scale = 0, alpha = 0;
    for (auto _ : state) {
        Tween::To([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.4f)
            .SetEase(Ease::OutBack)
            .SetUnscaled();
        Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.7f, 0.4f).SetUnscaled();
        Sequence::Create()
            .Insert(0, Tween::To([&] { return scale; }, [&](float v) { scale = v; }, 0.0f, 0.3f))
            .Insert(0, Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.3f))
            .OnComplete([&] { benchmark::DoNotOptimize(scale); });
        for (int frame = 0; frame < 30; ++frame)
            Tweens::Step(1 / 60.0f, 1 / 60.0f);
    }
}
BENCHMARK(PopupChurn);

} // namespace

BENCHMARK_MAIN();
