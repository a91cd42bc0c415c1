// The game's own screens drawn offscreen (the software rasteriser here): the main menu and the
// store behind the counter after PLAY, at three screen sizes, each frame finished on the GPU.
// Also the start-up of a headless run: from nothing to the first answered step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "assets/models/StoreModels.h"
#include "engine/scenedraw/SceneDrawer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "platform/window/CreateWindowFrontEnd.h"
#include "support/ScratchFolder.h"

using namespace sup;

namespace {

// Drives the real game host frame by frame and times two things: drawn frames of a chosen screen,
// and the creation of a headless host. For drawn frames, an offscreen window supplies the
// renderer, the host is stepped until a play button is active, and the store variant presses it
// and lets the game run on. Only then does the timed loop step, draw and read back. The start-up
// benchmark uses neither window nor drawer and puts the host's creation inside the loop.
constexpr float kFrame = 1.0f / 60;

std::filesystem::path FreshDataFolder(const std::string& name) {
    return ScratchFolder(name);
}

// One flag sets both modes as opposites: a run is either headless or drawn offscreen.
AppOptions Options(const std::filesystem::path& data, int width, int height, bool headless) {
    AppOptions options;
    options.headless = headless;
    options.offscreen = !headless;
    options.dataDir = data.string();
    options.contentDir = SUPERETTE_CONTENT;
    options.screenWidth = width;
    options.screenHeight = height;
    options.screenGiven = true;
    return options;
}

// Tries the names in order and passes over a button that exists but is inactive in the hierarchy.
// Null means none can be used yet, so callers can poll it between frames.
GameObject* ActivePlayButton(World& world) {
    for (const char* name : {"playButton", "PlayButton", "startPlayButton", "tapToPlay"})
        if (GameObject* b = FindElement(world, name); b && b->activeInHierarchy()) return b;
    return nullptr;
}

enum class Screen { Menu, Store };

// One game frame and its drawing, read back so the software rasteriser has finished it.
void ScreenFrame(benchmark::State& state, Screen screen) {
    log::SetConsoleLevel(LogLevel::Error);
    const int width = int(state.range(0)), height = int(state.range(1));
    auto window = CreateOffscreenFrontEnd(width, height);
    if (!window) return state.SkipWithError("no offscreen drawing here");
    const auto data = FreshDataFolder("superette-bench-screen");
    std::string error;
    auto host = GameHost::Create(Options(data, width, height, false), AudioDeviceKind::Null, error);
    if (!host) return state.SkipWithError(error.c_str());
    {
        // The enclosing block ends the drawer's life before host.reset() below, while the window
        // that owns its renderer still exists.
        SceneDrawer drawer(window->renderer(), StoreModels());
        World& world = host->world();
        // Caps the wait at 20 * 60 = 1200 frames, 20 s of game time, so a menu that never appears
        // ends in the skip below and not in an endless loop.
        int frames = 0;
        while (!ActivePlayButton(world) && frames++ < 20 * 60) host->Frame(kFrame);
        GameObject* play = ActivePlayButton(world);
        if (!play) return state.SkipWithError("the main menu never showed its play button");
        if (screen == Screen::Store) {
            EventSystem* events = world.FindComponent<EventSystem>();
            // A press that did not register must stop the run, or the menu would be timed under
            // the store's name.
            if (!events || !events->Press(*play).pressed)
                return state.SkipWithError("PLAY could not be pressed");
            for (int i = 0; i < 3 * 60; ++i) host->Frame(kFrame);
        }
        for (auto _ : state) {
            host->Frame(kFrame);
            drawer.Draw(world);
            benchmark::DoNotOptimize(window->renderer().ReadPixels());
        }
        // kIsRate divides the iterations by the measured time, which is wall-clock time because
        // Sizes asks for it: 120 frames in 2 s read as 60.
        state.counters["fps"] =
            benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["ui"] = window->renderer().Stats().uiCommands;
    }
    host.reset();
    std::filesystem::remove_all(data);
}

void BM_MenuFrame(benchmark::State& state) { ScreenFrame(state, Screen::Menu); }
void BM_StoreFrame(benchmark::State& state) { ScreenFrame(state, Screen::Store); }

// The argument order is a contract with ScreenFrame, which reads width from range(0) and height
// from range(1). Real time is used because drawing may run on threads that the calling thread's
// CPU time leaves out.
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({1280, 720})->Args({1920, 1080})->Args({2400, 1080});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
BENCHMARK(BM_MenuFrame)->Apply(Sizes);
BENCHMARK(BM_StoreFrame)->Apply(Sizes);

// A headless run from nothing (content, engines, sounds, the loading scene) to its first step.
void BM_HeadlessStartUpToFirstStep(benchmark::State& state) {
    log::SetConsoleLevel(LogLevel::Error);
    const auto data = FreshDataFolder("superette-bench-start");
    // The host lives inside the loop body, so its destruction is timed along with its creation and
    // first frame. The data folder is shared by the iterations: later ones start with whatever
    // earlier ones left there.
    for (auto _ : state) {
        std::string error;
        auto host = GameHost::Create(Options(data, 1920, 1080, true), AudioDeviceKind::Null, error);
        if (!host) return state.SkipWithError(error.c_str());
        host->Frame(kFrame);
        benchmark::DoNotOptimize(host->frame());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessStartUpToFirstStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

}  // namespace
