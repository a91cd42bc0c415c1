#pragma once
// A sound described by what it is made of: tones, filtered noise, sung vowels and struck bells
// laid over a length, then finished to a peak. The engine draws it at its own sample rate
// (see RecipeClips.h), so a recipe is also what its cached samples are keyed by.

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "platform/audio/SynthParams.h"

namespace sup {

// A struck bell or metal: inharmonic partials that die away faster the higher they are.
struct Bell {
    float start = 0;
    float frequency = 440;
    float amplitude = 0.5f;
    float decay = 0.3f;
};

using SynthEvent = std::variant<Tone, Noise, Voiced, Bell>;

struct ClipRecipe {
    float seconds = 0;
    std::uint64_t seed = 1;  // of the noise sequence
    bool looping = false;    // what rings past the end wraps to the start
    float peak = 1;          // the loudest sample after finishing
    std::vector<SynthEvent> events;  // mixed in this order

    ClipRecipe() = default;
    ClipRecipe(float clipSeconds, std::uint64_t noiseSeed = 1, bool loop = false)
        : seconds(clipSeconds), seed(noiseSeed), looping(loop) {}

    void Add(const Tone& tone) { events.emplace_back(tone); }
    void Add(const Noise& noise) { events.emplace_back(noise); }
    void Add(const Voiced& voice) { events.emplace_back(voice); }
    void AddBell(float start, float frequency, float amplitude, float decay) {
        events.emplace_back(Bell{start, frequency, amplitude, decay});
    }
    // Sets the peak and hands the recipe over (the last line of a recipe maker).
    ClipRecipe Finish(float finalPeak) {
        peak = finalPeak;
        return std::move(*this);
    }
};

}  // namespace sup
