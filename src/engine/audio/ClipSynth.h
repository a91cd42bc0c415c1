#pragma once
// Draws one mono clip from tones, filtered noise and sung vowels mixed into a buffer, then
// finishes it into clean samples: no DC offset, no clicks at the edges, a chosen peak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace sup {

class ClipSynth {
  public:
    // A looping clip wraps what rings past its end to its start, so the seam is seamless.
    ClipSynth(int sampleRate, float seconds, std::uint64_t seed = 1, bool looping = false);

    int SampleRate() const { return sampleRate_; }
    float Seconds() const;

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    void Add(const Voiced& voice);
    // A struck bell or metal: inharmonic partials that die away faster the higher they are.
    void AddBell(float start, float frequency, float amplitude, float decay);

    // Removes the mean, fades the edges (unless looping) and scales the loudest sample to peak.
    std::vector<float> Finish(float peak);

  private:
    // Adds value at a sample index measured from the clip start; wraps or drops past the end.
    void Mix(std::size_t index, float value);
    std::size_t ToIndex(float seconds) const;
    float NextNoise();

    int sampleRate_;
    bool looping_;
    std::uint64_t noiseState_;
    std::vector<float> buffer_;
};

// A recipe drawn at a sample rate: the same samples on every call.
std::vector<float> Synthesise(const ClipRecipe& recipe, int sampleRate);
// How many samples that draws, without drawing them.
std::size_t ClipFrames(const ClipRecipe& recipe, int sampleRate);

}  // namespace sup
