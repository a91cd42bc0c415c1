// Costs of the audio engine per frame and of synthesising the built-in clips at start.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <filesystem>

#include "assets/sounds/BuiltInClips.h"
#include "assets/sounds/SoundRecipes.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/OpenAlAudioEngine.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

// Measures clip making and loading apart from the running cost of the engine. The recipe benchmark
// times one synthesis at a time, while LoadClips times a fresh engine taking in the whole built-in
// set in one of three ways. The two frame benchmarks set up their engine and sources before
// timing, and use this 440 Hz sine at half amplitude as their clip. Engines are opened on the Null
// device throughout.
std::vector<float> Tone(int rate, float seconds) {
    std::vector<float> s(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 * static_cast<float>(i) /
                               static_cast<float>(rate));
    return s;
}

// The benchmark argument is the recipe's index. recipe.make() sits inside the loop, so building
// the recipe's description is timed together with synthesising it.
void BM_Recipe(benchmark::State& state) {
    const SoundRecipe& recipe = BuiltInRecipes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(recipe.name));
    for (auto _ : state) benchmark::DoNotOptimize(Synthesise(recipe.make(), 44100));
}
// DenseRange includes both ends, giving 23 runs, so the recipe table must hold at least 23
// entries.
BENCHMARK(BM_Recipe)->DenseRange(0, 22)->Unit(benchmark::kMillisecond);

// Every built-in clip: synthesised, read back from the cache folder, or silent stand-ins.
void LoadClips(benchmark::State& state, ClipSamples samples, bool cached) {
    const auto folder = ScratchFolder("superette-bench-clips");
    if (cached) {
        // This engine exists only to write the cache and is gone before timing starts.
        auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Null);
        LoadBuiltInClips(*engine, samples, folder.string());  // fills the cache
    }
    for (auto _ : state) {
        // Creating and destroying the engine is part of the time in all three variants, so their
        // differences come from how the clips are obtained.
        auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Null);
        LoadBuiltInClips(*engine, samples, cached ? folder.string() : std::string());
        benchmark::DoNotOptimize(engine->LiveHandleCount());
    }
    std::filesystem::remove_all(folder);
}
void BM_LoadBuiltInClips(benchmark::State& state) { LoadClips(state, ClipSamples::Synthesised, false); }
void BM_LoadBuiltInClipsCached(benchmark::State& state) { LoadClips(state, ClipSamples::Synthesised, true); }
void BM_LoadBuiltInClipsSilent(benchmark::State& state) { LoadClips(state, ClipSamples::Silent, false); }
BENCHMARK(BM_LoadBuiltInClips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBuiltInClipsCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBuiltInClipsSilent)->Unit(benchmark::kMillisecond);

// One frame at 60 Hz on the Null device with n looping 3D sources moving around the listener.
void BM_NullFrame(benchmark::State& state) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Null);
    const int rate = engine->OutputSampleRate();
    // One second of 440 Hz holds 440 whole cycles, so the looping clip joins its own start without
    // a jump.
    const ClipId clip = engine->CreateClip(Tone(rate, 1), rate, "tone");
    std::vector<SourceId> sources;
    for (int i = 0; i < state.range(0); ++i) {
        const SourceId s = engine->CreateSource();
        engine->SetClip(s, clip);
        engine->SetLoop(s, true);
        // Odd sources get a blend of 1 and even ones 0.5, so both settings are exercised from two
        // sources up; the single-source run has only 0.5.
        engine->SetSpatialBlend(s, i % 2 ? 1.0f : 0.5f);
        engine->SetMinMaxDistance(s, 1, 5);
        engine->Play(s);
        sources.push_back(s);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        // Sources circle the origin at radius 3, spaced one radian apart, while the listener
        // swings along x between -1 and 1. Their distance therefore stays between 2 and 4, inside
        // the 1 to 5 set above.
        for (std::size_t i = 0; i < sources.size(); ++i)
            engine->SetPosition(sources[i], {std::sin(t + i) * 3, 0, std::cos(t + i) * 3});
        engine->SetListener({std::sin(t), 0, 0}, Quat::Euler(0, t * 10, 0));
        engine->Update(1.0f / 60);
    }
}
BENCHMARK(BM_NullFrame)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// The 0.1 s clip spans six steps of 1/60 s, so each new shot is requested before the previous one
// has had its full length in stepped time.
void BM_PlayOneShot(benchmark::State& state) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Null);
    const int rate = engine->OutputSampleRate();
    const ClipId clip = engine->CreateClip(Tone(rate, 0.1f), rate, "blip");
    const SourceId source = engine->CreateSource();
    for (auto _ : state) {
        engine->PlayOneShot(source, clip);
        engine->Update(1.0f / 60);
    }
}
BENCHMARK(BM_PlayOneShot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup
