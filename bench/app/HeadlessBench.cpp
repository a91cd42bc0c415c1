// Game seconds simulated per CPU second in a headless run of the store.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

using namespace sup;

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_HeadlessIdleStore(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    const auto data = ScratchFolder("superette-bench-headless");
    AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.contentDir = SUPERETTE_CONTENT;
    std::string error;
    auto host = GameHost::Create(options, AudioDeviceKind::Null, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 5 * 60; ++i) host->Frame(1.0f / 60);  // through the loading scene
    double cpu = 0, game = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        const double g0 = host->world().time().time;
        for (int i = 0; i < 60; ++i) host->Frame(1.0f / 60);
        cpu += CpuSeconds() - c0;
        game += host->world().time().time - g0;
    }
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
    host.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessIdleStore)->Unit(benchmark::kMillisecond);

}  // namespace
