// Game seconds simulated per CPU second in a headless run of the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "support/HeadlessGame.h"

using namespace sup;

namespace {

// Steps a headless store past its loading, then times blocks of 60 frames. CPU time and the game
// clock are read around each block, and the ratio of their sums is the result.
void BM_HeadlessIdleStore(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    std::filesystem::path data;
    std::string error;
    auto host = test::StartHeadlessGame("superette-bench-headless", SUPERETTE_CONTENT, data, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 5 * 60; ++i) host->Frame(1.0f / 60);  // through the loading scene
    double cpu = 0, game = 0;
    for (auto _ : state) {
        const double c0 = test::CpuSeconds();
        const double g0 = host->world().time().time;
        // Sixty steps of 1/60 s ask for one game second per iteration.
        for (int i = 0; i < 60; ++i) host->Frame(1.0f / 60);
        cpu += test::CpuSeconds() - c0;
        game += host->world().time().time - g0;
    }
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
    // The host is destroyed first, so the folder is not deleted under a running game.
    host.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessIdleStore)->Unit(benchmark::kMillisecond);

}  // namespace
