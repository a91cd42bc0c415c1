// The synthesiser's building blocks: pitch, envelopes, loops, noise and the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynth.h"

using namespace sup;

namespace {

// Draws short sounds with ClipSynth and measures the finished samples: sign changes give the
// pitch, peaks give level and timing, and autocorrelation finds the period of a voiced sound. Each
// test sets a rate and a length in seconds, adds events, then calls Finish with the peak the
// result should reach. With one rate throughout, positions in a clip are written as fractions of
// kRate.
constexpr int kRate = 44100;

// Compares each sample with the one before it, so a range shorter than two samples gives 0. Zero
// counts as positive: 0.1, 0, 0.1 has no crossing, while 0.1, -0.1, 0 has two. `to` is exclusive
// and must not pass the end.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++count;
    return count;
}

// Largest magnitude in the half-open range, and 0 for an empty one.
float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

struct WaveCase {
    const char* name;
    Wave wave;
    float frequency;
};

class ToneWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(ToneWaves, PlayAtTheirPitchWithinTheirEvent) {
    const WaveCase c = GetParam();
    ClipSynth synth(kRate, 1.0f);
    // The event covers samples 11025 to 33075 of 44100, which leaves a silent quarter second on
    // either side to check.
    synth.Add(Tone{.start = 0.25f, .duration = 0.5f, .frequency = c.frequency, .wave = c.wave});
    const auto s = synth.Finish(0.8f);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate));
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.8f, 1e-5f);
    EXPECT_LT(Peak(s, 0, kRate / 4 - 10), 1e-3f) << "silent before the start";
    EXPECT_LT(Peak(s, 3 * kRate / 4 + 10, s.size()), 1e-3f) << "silent after the end";
    // Half a second of a tone crosses zero twice per cycle.
    const int crossings = ZeroCrossings(s, kRate / 4 + 2000, 3 * kRate / 4 - 2000);
    // The window leaves 2000 samples off both ends to stay clear of the tone's edges. Its 18050
    // samples last 0.409 s, in which 440 Hz crosses zero about 360 times, and 360 / (2 * 0.409)
    // gives 440 back.
    const float seconds = (kRate / 2 - 4000) / static_cast<float>(kRate);
    EXPECT_NEAR(crossings / (2 * seconds), c.frequency, c.frequency * 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Waves, ToneWaves,
                         ::testing::Values(WaveCase{"Sine", Wave::Sine, 440},
                                           WaveCase{"Triangle", Wave::Triangle, 300},
                                           WaveCase{"Square", Wave::Square, 220},
                                           WaveCase{"Saw", Wave::Saw, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipSynth, GlidesFromOnePitchToAnother) {
    ClipSynth synth(kRate, 1.0f);
    synth.Add(Tone{.duration = 1.0f, .frequency = 200, .endFrequency = 800});
    const auto s = synth.Finish(0.5f);
    const int early = ZeroCrossings(s, 0, kRate / 10);
    const int late = ZeroCrossings(s, 9 * kRate / 10, kRate);
    // A linear glide, for example, averages 230 Hz over the first tenth and 770 Hz over the last,
    // about 46 crossings against 154.
    EXPECT_GT(late, 3 * early);
}

TEST(ClipSynth, DecayingEnvelopeFadesAndAttackStartsFromSilence) {
    ClipSynth synth(kRate, 1.0f);
    synth.Add(Tone{.duration = 1.0f, .frequency = 500, .envelope = {0.05f, 0.1f, 0.02f}});
    const auto s = synth.Finish(0.9f);
    // At full level a 500 Hz sine would already be at sin(0.71), about 0.65 of its peak, by sample
    // 10, so a value this small has to come from the attack.
    EXPECT_LT(std::fabs(s[10]), 0.01f);
    EXPECT_GT(Peak(s, kRate / 20, kRate / 10), 10 * Peak(s, kRate / 2, kRate / 2 + 2000));
}

TEST(ClipSynth, LoopingClipWrapsItsTailToTheStart) {
    ClipSynth looping(kRate, 1.0f, 1, true);
    // Runs from 0.9 s to 1.2 s in a clip of 1.0 s, so 0.2 s of it falls past the end.
    looping.Add(Tone{.start = 0.9f, .duration = 0.3f, .frequency = 440});
    const auto s = looping.Finish(0.5f);
    EXPECT_GT(Peak(s, 0, kRate / 20), 0.3f) << "the note's last 0.2 s sound at the start";

    ClipSynth once(kRate, 1.0f);
    once.Add(Tone{.start = 0.9f, .duration = 0.3f, .frequency = 440});
    const auto t = once.Finish(0.5f);
    // The same note without looping: its overhang must not turn up at the start.
    EXPECT_LT(Peak(t, 0, kRate / 20), 1e-3f);
}

TEST(ClipSynth, NoiseIsSeededAndFiltered) {
    auto noise = [](std::uint64_t seed, NoiseFilter filter) {
        ClipSynth synth(kRate, 0.5f, seed);
        synth.Add(Noise{.duration = 0.5f, .filter = filter, .cutoff = 500});
        return synth.Finish(0.8f);
    };
    // Compares sample for sample, so the generator has to be repeatable, not just similar.
    EXPECT_EQ(noise(3, NoiseFilter::LowPass), noise(3, NoiseFilter::LowPass));
    EXPECT_NE(noise(3, NoiseFilter::LowPass), noise(4, NoiseFilter::LowPass));
    const auto low = noise(3, NoiseFilter::LowPass);
    const auto high = noise(3, NoiseFilter::HighPass);
    // Noise stripped of its low frequencies changes sign far more often than noise stripped of its
    // high ones.
    EXPECT_GT(ZeroCrossings(high, 0, high.size()), 4 * ZeroCrossings(low, 0, low.size()));
}

TEST(ClipSynth, VoicedVowelHasItsPitchAndNoDcAfterFinish) {
    ClipSynth synth(kRate, 0.6f);
    // Without vibrato the period stays the same, which lets a single lag stand out below.
    synth.Add(Voiced{.duration = 0.6f, .pitch = 150, .vibratoCents = 0});
    const auto s = synth.Finish(0.7f);
    double sum = 0;
    for (const float v : s) sum += v;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 1e-4);
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.7f, 1e-5f);
    // The glottal period shows as the strongest autocorrelation lag near 1/150 s.
    const std::size_t from = kRate / 5, len = kRate / 5;
    std::size_t bestLag = 0;
    double best = -1;
    // Lags 110 to 550 cover 400 Hz down to about 80 Hz. 150 Hz sits at lag 294, and twice that,
    // 588, is out of range, so two periods cannot be taken for one. The highest index read, below
    // 18200, stays inside the clip's 26460 samples.
    for (std::size_t lag = kRate / 400; lag < kRate / 80; ++lag) {
        double c = 0;
        for (std::size_t i = from; i < from + len; ++i) c += s[i] * s[i + lag];
        if (c > best) {
            best = c;
            bestLag = lag;
        }
    }
    // Allows lags from about 283 to 306 around the ideal 294.
    EXPECT_NEAR(static_cast<double>(kRate) / static_cast<double>(bestLag), 150, 6);
}

TEST(ClipSynth, SilentClipFinishesToSilenceWithoutDividingByZero) {
    ClipSynth synth(kRate, 0.1f);
    const auto s = synth.Finish(0.8f);
    // With no events the peak is 0, and scaling by 0.8 / 0 would leave NaN, which fails the
    // comparison with 0.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0; }));
}

}  // namespace
