/*
 * Renders recipe events into one mono float buffer and turns it into a finished clip. Synthesise
 * passes each event to its Add overload or to AddBell, which shapes the samples with an
 * EnvelopeRun and sums them through Mix. Pitch, filter cutoff and vowel shape are worked out once
 * per control block, while oscillators, filters and envelopes run on every sample. Noise and
 * Voiced events draw from the same random state, so reordering them changes the samples. Finish
 * comes last, because it moves the buffer out of the object.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <variant>

namespace sup {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

float RaisedCosine(float x) {  // 0 at x = 0, 1 at x = 1
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f));
}

constexpr std::size_t kControlBlock = 32;

// Interpolates by ratio rather than by difference, so equal times cover equal musical intervals:
// from 200 to 800, a fraction of 0.5 gives 400, not 500. If either end is zero or below, the start
// value is held, so an end of 0 means no glide.
float Glide(float from, float to, float fraction) {
    if (to <= 0 || from <= 0) return from;
    return from * std::pow(to / from, fraction);
}

// Returns a factor to multiply the pitch by, not a pitch. The sine swings the exponent both ways:
// 100 cents moves the factor between about 0.944 and 1.059.
float Vibrato(float hz, float cents, float t) {
    if (hz <= 0 || cents == 0) return 1.0f;
    return std::exp2(cents / 1200.0f * std::sin(static_cast<float>(kTwoPi) * hz * t));
}

// An envelope walked one sample after another: the decay by one multiply, the raised-cosine
// ramps only inside their windows.
class EnvelopeRun {
  public:
    // The level falls to 1/e of its value every e.decay seconds. A decay of 0 gives a multiplier
    // of 1, which holds the level steady.
    EnvelopeRun(const Envelope& e, float duration, int sampleRate)
        : e_(e),
          duration_(duration),
          rate_(static_cast<float>(sampleRate)),
          decayPerSample_(e.decay > 0 ? std::exp(-1.0 / (e.decay * rate_)) : 1.0) {}

    // Level at sample i; call with i = 0, 1, 2, ...
    float Next(std::size_t i) {
        const float t = static_cast<float>(i) / rate_;
        double level = decay_;
        // The decay advances once per call, whatever i is, so a skipped or repeated call would put
        // it out of step with the ramps, which are computed from i.
        decay_ *= decayPerSample_;
        if (e_.attack > 0 && t < e_.attack) level *= RaisedCosine(t / e_.attack);
        // The release is measured back from the end of the event and multiplies whatever the
        // attack left, so in a short event the two ramps may overlap without a jump.
        const float untilEnd = duration_ - t;
        if (e_.release > 0 && untilEnd < e_.release) level *= RaisedCosine(untilEnd / e_.release);
        return static_cast<float>(level);
    }
    // Past the attack, the decay has taken the level below anything audible (-100 dB).
    bool SilentFrom(std::size_t i) const {
        // Twelve decay constants leave e^-12 of the level, about -104 dB. Without a decay the
        // level never dies by itself, so the answer is then false.
        return e_.decay > 0 && static_cast<float>(i) / rate_ > e_.attack + 12 * e_.decay;
    }

  private:
    Envelope e_;
    float duration_;
    float rate_;
    double decayPerSample_;
    double decay_ = 1.0;
};

// sin and cos of a running phase, turned by a complex multiply instead of calling sin.
struct Phasor {
    double sin = 0, cos = 1;
    double stepSin = 0, stepCos = 1;
    int sinceNormalised = 0;

    // Changes only the turn per sample. The current phase stays, so a pitch change bends the wave
    // without a jump.
    void SetStep(double radians) {
        stepSin = std::sin(radians);
        stepCos = std::cos(radians);
    }
    void Advance() {
        // Both new values are computed from the old pair before either is stored; writing sin
        // first would spoil cos.
        const double s = sin * stepCos + cos * stepSin;
        const double c = cos * stepCos - sin * stepSin;
        sin = s;
        cos = c;
        if (++sinceNormalised == 1024) {  // keep rounding from growing or shrinking it
            const double length = std::sqrt(sin * sin + cos * cos);
            sin /= length;
            cos /= length;
            sinceNormalised = 0;
        }
    }
};

// Amplitude of harmonic k in the Fourier series of each wave.
double HarmonicWeight(Wave wave, int k) {
    constexpr double pi = std::numbers::pi;
    switch (wave) {
        case Wave::Sine:
            return k == 1 ? 1.0 : 0.0;
        case Wave::Triangle:
            if (k % 2 == 0) return 0.0;
            // The sign flips from one odd harmonic to the next: k = 1 gives k / 2 = 0 and a plus,
            // k = 3 gives 1 and a minus, k = 5 gives 2 and a plus.
            return 8.0 / (pi * pi) / (k * k) * ((k / 2) % 2 == 0 ? 1.0 : -1.0);
        case Wave::Square:
            return k % 2 == 0 ? 0.0 : 4.0 / pi / k;
        case Wave::Saw:
            return 2.0 / pi / k * (k % 2 == 1 ? 1.0 : -1.0);
    }
    return 0.0;
}

// The table has one slot more than this, so that the harmonic number is the index; slot 0 stays 0.
constexpr int kMaxHarmonics = 60;
using HarmonicTable = std::array<double, kMaxHarmonics + 1>;

HarmonicTable WeightsOf(Wave wave) {
    HarmonicTable table{};
    for (int k = 1; k <= kMaxHarmonics; ++k) table[k] = HarmonicWeight(wave, k);
    return table;
}

// Sum of weighted harmonics at one phase; sin(k*phase) by the Chebyshev recurrence.
double Harmonics(const HarmonicTable& weights, double sinPhase, double cosPhase, int count) {
    if (count <= 1) return sinPhase * weights[1];
    const double twoCos = 2.0 * cosPhase;
    double previous = 0.0, current = sinPhase, sum = 0.0;
    for (int k = 1; k <= count; ++k) {
        sum += weights[k] * current;
        // sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x), so each harmonic costs one multiply and
        // one subtraction. The first pass yields 2 cos(x) sin(x), which is sin(2x).
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

// Two-pole resonator at a formant frequency.
struct Resonator {
    double y1 = 0, y2 = 0;
    double gain = 0, a1 = 0, a2 = 0;

    void Tune(double frequency, double bandwidth, double sampleRate) {
        // The pole radius stays below 1 for a positive bandwidth, which keeps the filter stable. A
        // narrower band brings it closer to 1 and rings longer; 90 Hz at a rate of 48000 gives
        // about 0.994. The past outputs y1 and y2 are left alone, so retuning in mid-sound is
        // smooth.
        const double r = std::exp(-std::numbers::pi * bandwidth / sampleRate);
        gain = 1.0 - r;
        a1 = 2.0 * r * std::cos(kTwoPi * frequency / sampleRate);
        a2 = -r * r;
    }
    double Step(double x) {
        const double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// At least one frame, even for zero or negative seconds, because Finish divides by the buffer size
// and Mix takes a remainder by it.
std::size_t FramesOf(float seconds, int sampleRate) {
    return std::max<std::size_t>(
        1, static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * sampleRate)));
}

}  // namespace

// Adding 1 makes seed 0 start from state 1; from state 0 the xorshift in NextNoise would yield
// zeros for ever.
ClipSynth::ClipSynth(int sampleRate, float seconds, std::uint64_t seed, bool looping)
    : sampleRate_(sampleRate),
      looping_(looping),
      noiseState_(seed * 0x9E3779B97F4A7C15ull + 1),
      buffer_(FramesOf(seconds, sampleRate)) {}

float ClipSynth::Seconds() const {
    return static_cast<float>(buffer_.size()) / sampleRate_;
}

void ClipSynth::Add(const Tone& tone) {
    const std::size_t first = ToIndex(tone.start);
    const std::size_t count = ToIndex(tone.duration);
    EnvelopeRun envelope(tone.envelope, tone.duration, sampleRate_);
    const HarmonicTable weights = WeightsOf(tone.wave);
    const int maxHarmonics =
        tone.wave == Wave::Sine ? 1 : std::min(tone.maxHarmonics, kMaxHarmonics);
    Phasor phasor;
    int harmonics = 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kControlBlock == 0) {
            // Pitch moves at control rate; a step every 0.7 ms is far below what the ear hears.
            const float t = static_cast<float>(i) / sampleRate_;
            const float f = Glide(tone.frequency, tone.endFrequency, t / tone.duration) *
                            Vibrato(tone.vibratoHz, tone.vibratoCents, t);
            phasor.SetStep(kTwoPi * f / sampleRate_);
            // Keeps the highest harmonic under 0.45 of the sample rate, short of the half where it
            // would alias. At 48000 Hz a 1000 Hz tone may use 21 harmonics; the count is worked
            // out again as the pitch glides.
            harmonics = std::clamp(static_cast<int>(0.45f * sampleRate_ / f), 1, maxHarmonics);
            if (envelope.SilentFrom(i)) break;
        }
        const double value = Harmonics(weights, phasor.sin, phasor.cos, harmonics);
        Mix(first + i, static_cast<float>(value) * tone.amplitude * envelope.Next(i));
        phasor.Advance();
    }
}

void ClipSynth::Add(const Noise& noise) {
    const std::size_t first = ToIndex(noise.start);
    const std::size_t count = ToIndex(noise.duration);
    // Damping is the inverse of the resonance: the clamp keeps it between 0.125 and 2.
    const float damping = 1.0f / std::clamp(noise.resonance, 0.5f, 8.0f);
    EnvelopeRun envelope(noise.envelope, noise.duration, sampleRate_);
    float low = 0, band = 0, f = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kControlBlock == 0) {
            const float t = static_cast<float>(i) / sampleRate_;
            // The state-variable filter stays stable below about a sixth of the sample rate.
            const float cutoff = std::min(Glide(noise.cutoff, noise.endCutoff, t / noise.duration),
                                          sampleRate_ / 6.0f);
            // At the cutoff cap of a sixth of the rate this is 2 sin(pi / 6) = 1, the largest
            // coefficient the loop sees.
            f = 2.0f * std::sin(std::numbers::pi_v<float> * cutoff / sampleRate_);
        }
        const float x = NextNoise();
        // The order matters: low uses the band of the previous sample, high uses the new low, and
        // band then takes in the new high.
        low += f * band;
        const float high = x - low - damping * band;
        band += f * high;
        const float out = noise.filter == NoiseFilter::LowPass    ? low
                          : noise.filter == NoiseFilter::BandPass ? band
                                                                  : high;
        Mix(first + i, out * noise.amplitude * envelope.Next(i));
    }
}

void ClipSynth::Add(const Voiced& voice) {
    const std::size_t first = ToIndex(voice.start);
    const std::size_t count = ToIndex(voice.duration);
    EnvelopeRun envelope(voice.envelope, voice.duration, sampleRate_);
    const HarmonicTable weights = WeightsOf(Wave::Saw);
    Resonator r1, r2, r3;
    Phasor phasor;
    int harmonics = 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kControlBlock == 0) {
            const float t = static_cast<float>(i) / sampleRate_;
            const float u = t / voice.duration;
            const float f = Glide(voice.pitch, voice.endPitch, u) *
                            Vibrato(voice.vibratoHz, voice.vibratoCents, t);
            phasor.SetStep(kTwoPi * f / sampleRate_);
            // A buzz rich up to about 5 kHz, the way vocal folds sound before the mouth
            // shapes it.
            harmonics = std::clamp(static_cast<int>(5000.0f / f), 1, kMaxHarmonics);
            const float s = RaisedCosine(u);  // smooth glide between the two vowels
            r1.Tune(voice.from.f1 + (voice.to.f1 - voice.from.f1) * s, 90, sampleRate_);
            r2.Tune(voice.from.f2 + (voice.to.f2 - voice.from.f2) * s, 110, sampleRate_);
            r3.Tune(voice.from.f3 + (voice.to.f3 - voice.from.f3) * s, 160, sampleRate_);
        }
        // The noise is drawn even when breath is 0, so changing breath does not shift the random
        // sequence that later events receive.
        const double source = Harmonics(weights, phasor.sin, phasor.cos, harmonics) +
                              voice.breath * 4.0 * NextNoise();
        // The three resonators run side by side on the same source, and the upper two are mixed in
        // more quietly.
        const double shaped = r1.Step(source) + 0.7 * r2.Step(source) + 0.35 * r3.Step(source);
        Mix(first + i, static_cast<float>(shaped) * voice.amplitude * envelope.Next(i));
        phasor.Advance();
    }
}

void ClipSynth::AddBell(float start, float frequency, float amplitude, float decay) {
    constexpr float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
    constexpr float weights[] = {1.0f, 0.45f, 0.35f, 0.2f, 0.12f};
    for (int i = 0; i < 5; ++i) {
        // The ratios rise, so once one partial is too high the rest are too. At 48000 Hz the limit
        // is 21600 Hz: a 5000 Hz bell keeps 4.07 (20350 Hz) and drops 5.4 (27000 Hz).
        if (frequency * ratios[i] > 0.45f * sampleRate_) break;
        const float partialDecay = decay / std::pow(ratios[i], 0.6f);
        Tone partial;
        partial.start = start;
        partial.frequency = frequency * ratios[i];
        partial.amplitude = amplitude * weights[i];
        // A loop lets the ring carry over into its start; a one-off clip cuts it at the end.
        partial.duration = partialDecay * 6.0f;
        // A start beyond the clip's end makes this negative, and the length check below then skips
        // the partial.
        if (!looping_) partial.duration = std::min(partial.duration, Seconds() - start);
        partial.envelope = {0.002f, partialDecay, 0.03f};
        if (partial.duration > 0.01f) Add(partial);
    }
}

// The order of steps counts: the mean goes first, so that subtracting it cannot lift the faded
// edges off zero, and scaling goes last, so that the fades cannot lower the peak.
std::vector<float> ClipSynth::Finish(float peak) {
    double sum = 0;
    for (const float s : buffer_) sum += s;
    const float mean = static_cast<float>(sum / static_cast<double>(buffer_.size()));
    for (float& s : buffer_) s -= mean;
    if (!looping_) {
        const std::size_t fadeIn = std::min(buffer_.size(), ToIndex(0.003f));
        const std::size_t fadeOut = std::min(buffer_.size(), ToIndex(0.01f));
        for (std::size_t i = 0; i < fadeIn; ++i)
            buffer_[i] *= RaisedCosine(static_cast<float>(i) / static_cast<float>(fadeIn));
        for (std::size_t i = 0; i < fadeOut; ++i)
            buffer_[buffer_.size() - 1 - i] *=
                RaisedCosine(static_cast<float>(i) / static_cast<float>(fadeOut));
    }
    float loudest = 0;
    for (const float s : buffer_) loudest = std::max(loudest, std::fabs(s));
    // A silent clip is left as it is, since there is no loudest sample to divide by.
    if (loudest > 0) {
        const float gain = peak / loudest;
        for (float& s : buffer_) s *= gain;
    }
    // The move leaves buffer_ empty, so nothing may be added after this and Seconds would return
    // 0.
    return std::move(buffer_);
}

void ClipSynth::Mix(std::size_t index, float value) {
    if (index < buffer_.size()) {
        buffer_[index] += value;
    } else if (looping_) {
        // The remainder copes with a ring longer than the whole loop: with 1000 samples, index
        // 2300 lands on 300.
        buffer_[index % buffer_.size()] += value;
    }
}

std::size_t ClipSynth::ToIndex(float seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * sampleRate_));
}

float ClipSynth::NextNoise() {
    // xorshift64*: a fixed sequence per seed, so every build makes the same clips.
    noiseState_ ^= noiseState_ >> 12;
    noiseState_ ^= noiseState_ << 25;
    noiseState_ ^= noiseState_ >> 27;
    const std::uint64_t r = noiseState_ * 0x2545F4914F6CDD1Dull;
    // The shift keeps the top 53 bits; dividing by 2^52 gives 0 to 2, and subtracting 1 centres
    // the noise on zero.
    return static_cast<float>(static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0);
}

std::vector<float> Synthesise(const ClipRecipe& recipe, int sampleRate) {
    ClipSynth synth(sampleRate, recipe.seconds, recipe.seed, recipe.looping);
    for (const SynthEvent& event : recipe.events) {
        if (const auto* tone = std::get_if<Tone>(&event)) synth.Add(*tone);
        if (const auto* noise = std::get_if<Noise>(&event)) synth.Add(*noise);
        if (const auto* voice = std::get_if<Voiced>(&event)) synth.Add(*voice);
        if (const auto* bell = std::get_if<Bell>(&event))
            synth.AddBell(bell->start, bell->frequency, bell->amplitude, bell->decay);
    }
    return synth.Finish(recipe.peak);
}

// Uses the same rounding as the ClipSynth constructor, so the count matches the size of what
// Synthesise returns.
std::size_t ClipFrames(const ClipRecipe& recipe, int sampleRate) {
    return FramesOf(recipe.seconds, sampleRate);
}

}  // namespace sup
