// The renderer on a store-like frame, offscreen at 1280x720. Each frame is read back (or
// finished) so the figure includes all GPU work, which is what the software rasteriser does.

#include <benchmark/benchmark.h>

#include "StoreScene.h"
#include "platform/window/CreateWindowFrontEnd.h"

namespace sup::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

enum class Part { All, SceneOnly, UiOnly, ClearOnly };

void StoreFrame(benchmark::State& state, bool merged, bool readBack, Part part = Part::All) {
    auto window = CreateOffscreenFrontEnd(kWidth, kHeight);
    if (!window) {
        state.SkipWithError("no offscreen GLES 3 context");
        return;
    }
    Renderer& r = window->renderer();
    {
        StoreScene scene(r, merged);
        float t = 0;
        for (auto _ : state) {
            RenderFrame frame = scene.Frame(t);
            if (part == Part::SceneOnly || part == Part::ClearOnly) frame.ui.Clear();
            if (part == Part::UiOnly || part == Part::ClearOnly) {
                frame.meshes.clear();
                frame.particles.clear();
            }
            r.Render(frame);
            if (readBack)
                benchmark::DoNotOptimize(r.ReadPixels());
            else
                window->Present();
            t += 1.0f / 60.0f;
        }
        const RenderStats s = r.Stats();
        state.counters["fps"] =
            benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["instances"] = s.meshInstances;
        state.counters["draws"] = s.drawCalls;
        state.counters["triangles"] = s.triangles;
        state.counters["ui"] = s.uiCommands;
    }
}

void BM_StoreFrameInstancedReadPixels(benchmark::State& s) {
    StoreFrame(s, false, true);
}
void BM_StoreFrameInstancedFinish(benchmark::State& s) {
    StoreFrame(s, false, false);
}
void BM_StoreFrameMergedReadPixels(benchmark::State& s) {
    StoreFrame(s, true, true);
}
void BM_StoreFrameMergedFinish(benchmark::State& s) {
    StoreFrame(s, true, false);
}
// The parts of the frame alone, to see where the time goes.
void BM_StoreSceneOnly(benchmark::State& s) {
    StoreFrame(s, false, true, Part::SceneOnly);
}
void BM_StoreUiOnly(benchmark::State& s) {
    StoreFrame(s, false, true, Part::UiOnly);
}
void BM_ClearAndReadPixels(benchmark::State& s) {
    StoreFrame(s, false, true, Part::ClearOnly);
}

// From nothing to the first presented frame: context, renderer, fonts, meshes, one frame.
void BM_OffscreenCreateToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = CreateOffscreenFrontEnd(kWidth, kHeight);
        if (!window) {
            state.SkipWithError("no offscreen GLES 3 context");
            return;
        }
        StoreScene scene(window->renderer(), false);
        window->renderer().Render(scene.Frame(0));
        window->Present();
    }
}

// Wall time: the GPU's work (Mesa's rasteriser threads) is what a frame costs.
BENCHMARK(BM_StoreFrameInstancedReadPixels)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_StoreFrameInstancedFinish)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StoreFrameMergedReadPixels)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();
BENCHMARK(BM_StoreFrameMergedFinish)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_StoreSceneOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_StoreUiOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ClearAndReadPixels)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_OffscreenCreateToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
}  // namespace sup::bench
