// The whole game as the autoplay bot plays it, each run in a process of its own (ChildRun):
//   - headless from a fresh data folder to the end of the last level: game seconds per CPU
//     second (the bot's own reading of the state included) and the peak resident size;
//   - offscreen at 1280x720 with the bot playing its first minutes: the time of each frame
//     (the game's tick and its drawing, finished as a window's present finishes it), as
//     percentiles and frames per second, and the peak resident size with drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/ProductThumbnails.h"
#include "app/VisualRunner.h"
#include "app/autoplay/AutoplayBot.h"
#include "assets/models/StoreModels.h"
#include "engine/scenedraw/SceneDrawer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/window/CreateWindowFrontEnd.h"
#include "support/HeadlessGame.h"
#include "support/ScratchFolder.h"

using namespace sup;

namespace {

using Clock = std::chrono::steady_clock;

// Game time the watched run plays: the loading scene, the tutorial's screens and the store.
constexpr double kWatchedGameSeconds = 150;
// Frames before this game time (the loading scene) are left out of the frame times.
constexpr double kFirstMeasuredSecond = 6;

AppOptions Options(const std::filesystem::path& data, bool headless) {
    AppOptions options;
    options.headless = headless;
    options.offscreen = !headless;
    options.dataDir = data.string();
    options.contentDir = SUPERETTE_CONTENT;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    options.screenGiven = true;
    options.seed = 3;  // the seed the game's autoplay test plays
    return options;
}

void Report(benchmark::State& state, const bench::ChildFigures& f) {
    for (const auto& [name, value] : f.values) state.counters[name] = value;
    state.counters["peak_rss_MB"] = f.peakRssMegabytes;
    if (!f.error.empty()) state.SkipWithError(f.error.c_str());
}

double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

void BM_WholeGameHeadless(benchmark::State& state) {
    for (auto _ : state) {
        const bench::ChildFigures f = bench::RunInChild([](bench::ChildFigures& out) {
            log::SetConsoleLevel(LogLevel::Error);
            auto logs = std::make_shared<CaptureSink>();
            log::AddSink(logs);
            const std::filesystem::path data = ScratchFolder("superette-bench-game");
            std::string error;
            auto host = GameHost::Create(Options(data, true), AudioDeviceKind::Null, error);
            if (!host) {
                out.error = error;
                return;
            }
            const double cpu0 = test::CpuSeconds();
            AutoplayBot bot(*host, *logs);
            const AutoplayResult result = bot.Run(AutoplayGoal{});
            const double cpu = test::CpuSeconds() - cpu0;
            out.values["cpu_s"] = cpu;
            out.values["game_s"] = result.gameSeconds;
            out.values["game_s_per_cpu_s"] = cpu > 0 ? result.gameSeconds / cpu : 0;
            out.values["levels"] = result.level + 1;
            out.values["served"] = result.totalServed;
            out.values["errors_logged"] = static_cast<double>(logs->Lines(LogLevel::Error).size());
            if (!result.reached) out.error = "the bot did not finish: " + Describe(result);
            host.reset();
            log::RemoveSink(logs);
            std::filesystem::remove_all(data);
        });
        Report(state, f);
    }
}
BENCHMARK(BM_WholeGameHeadless)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_WatchedFramesWithTheBot(benchmark::State& state) {
    for (auto _ : state) {
        const bench::ChildFigures f = bench::RunInChild([](bench::ChildFigures& out) {
            log::SetConsoleLevel(LogLevel::Error);
            auto logs = std::make_shared<CaptureSink>();
            log::AddSink(logs);
            auto window = CreateOffscreenFrontEnd(1280, 720);
            if (!window) {
                out.error = "no offscreen drawing here";
                return;
            }
            const std::filesystem::path data = ScratchFolder("superette-bench-watched");
            const AppOptions options = Options(data, false);
            std::string error;
            auto host = GameHost::Create(options, AudioDeviceKind::Null, error);
            if (!host) {
                out.error = error;
                return;
            }
            std::vector<double> frames;  // milliseconds, past the loading scene
            {
                window->renderer().Configure(options.render);
                SceneDrawer drawer(window->renderer(), StoreModels(ProductRecipes(host->content())));
                RegisterProductThumbnails(drawer, window->renderer(), host->content());
                World& world = host->world();
                Clock::time_point start;
                const auto marker = world.AddSystem(FramePhase::FrameStart, [&](World&, float) { start = Clock::now(); });
                host->SetAfterFrame([&] {
                    drawer.Draw(world);
                    window->Present();
                    if (world.time().time >= kFirstMeasuredSecond)
                        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                });
                AutoplayGoal goal;
                goal.reached = [](const BotView& view) { return view.time() >= kWatchedGameSeconds; };
                AutoplayBot bot(*host, *logs);
                const AutoplayResult result = bot.Run(goal);
                host->SetAfterFrame({});
                world.RemoveSystem(marker);
                if (!result.reached) out.error = "the bot stopped: " + Describe(result);
            }
            std::sort(frames.begin(), frames.end());
            double total = 0;
            for (const double ms : frames) total += ms;
            const double median = Percentile(frames, 0.5);
            out.values["frames"] = static_cast<double>(frames.size());
            out.values["median_ms"] = median;
            out.values["p95_ms"] = Percentile(frames, 0.95);
            out.values["p99_ms"] = Percentile(frames, 0.99);
            out.values["max_ms"] = frames.empty() ? 0 : frames.back();
            out.values["fps"] = total > 0 ? 1000.0 * static_cast<double>(frames.size()) / total : 0;
            out.values["fps_at_median"] = median > 0 ? 1000.0 / median : 0;
            host.reset();
            log::RemoveSink(logs);
            std::filesystem::remove_all(data);
        });
        Report(state, f);
    }
}
BENCHMARK(BM_WatchedFramesWithTheBot)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
