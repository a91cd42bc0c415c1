// Frame cost of the tween manager with many live tweens.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenManager.h"

namespace {

using namespace sup;

// 10,000 live Vec3 tweens (looping forever so none ends), one Update per iteration.
void BM_UpdateLiveVec3Tweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Vec3> positions(count);
    TweenManager tweens;
    for (std::size_t i = 0; i < count; ++i) {
        Vec3* p = &positions[i];
        tweens
            .To<Vec3>([p] { return *p; }, [p](Vec3 v) { *p = v; },
                      Vec3{static_cast<float>(i), 1, 2}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    tweens.Update(0.0f, 0.0f);  // moves the new tweens into the running list
    for (auto _ : state) {
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_UpdateLiveVec3Tweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame with a few hundred short tweens starting and ending every frame.
void BM_UpdateWithChurn(benchmark::State& state) {
    std::vector<Vec3> positions(10000);
    std::vector<float> shorts(300);
    TweenManager tweens;
    for (Vec3& p : positions) {
        tweens.To<Vec3>([&p] { return p; }, [&p](Vec3 v) { p = v; }, Vec3{1, 2, 3}, 2.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        float* f = &shorts[next++ % shorts.size()];
        tweens.To<float>([f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 0.1f);
        tweens.Update(1.0f / 60, 1.0f / 60);
        benchmark::DoNotOptimize(positions.data());
    }
}
BENCHMARK(BM_UpdateWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
