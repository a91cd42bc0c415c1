#pragma once
// Shared helpers of the audio tests: a Capture engine, test tones and level measurements.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/OpenAlAudioEngine.h"
#include "platform/audio/AudioEngine.h"

namespace sup::test {

inline std::vector<float> SineWave(float frequency, float seconds, int sampleRate,
                                   float amplitude = 0.5f) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * frequency *
                                      static_cast<float>(i) / static_cast<float>(sampleRate));
    return out;
}

enum class Channel { Left, Right, Both };

// Root mean square of interleaved stereo samples.
inline float Rms(std::span<const float> stereo, Channel channel = Channel::Both) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        const bool left = i % 2 == 0;
        if (channel == Channel::Left && !left) continue;
        if (channel == Channel::Right && left) continue;
        sum += static_cast<double>(stereo[i]) * stereo[i];
        ++count;
    }
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

// A Capture engine with a one-second 440 Hz tone clip and a frame count for measurements.
class CaptureTest : public ::testing::Test {
  protected:
    static constexpr int kMeasureFrames = 4410;

    void SetUp() override {
        engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
        ASSERT_NE(engine, nullptr);
        ASSERT_EQ(engine->Kind(), AudioDeviceKind::Capture);
        rate = engine->OutputSampleRate();
        const auto tone = SineWave(440, 1.0f, rate);
        toneClip = engine->CreateClip(tone, rate, "tone");
        ASSERT_TRUE(toneClip.IsValid());
    }

    // A looping source of the tone with the given spatial settings, already playing.
    SourceId LoopingTone(float blend, Vec3 position, float volume = 1) {
        const SourceId s = engine->CreateSource();
        engine->SetClip(s, toneClip);
        engine->SetLoop(s, true);
        engine->SetVolume(s, volume);
        engine->SetSpatialBlend(s, blend);
        engine->SetMinMaxDistance(s, 1, 5);
        engine->SetPosition(s, position);
        engine->Play(s);
        return s;
    }

    // Level of what the engine mixes now, after letting gain changes settle.
    std::vector<float> Settled() {
        engine->Render(1024);
        return engine->Render(kMeasureFrames);
    }

    // Plays one source alone and measures it.
    std::vector<float> Measure(float blend, Vec3 position, float volume = 1) {
        const SourceId s = LoopingTone(blend, position, volume);
        auto out = Settled();
        engine->DestroySource(s);
        engine->Render(512);  // let the stopped voice fade before the next measurement
        return out;
    }

    std::unique_ptr<AudioEngine> engine;
    int rate = 0;
    ClipId toneClip;
};

}  // namespace sup::test
