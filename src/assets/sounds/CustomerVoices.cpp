// Customers muttering while they wait: hums and sighs from a sung-vowel voice, each followed
// by a pause so the clip can loop without sounding like a machine.

#include "platform/audio/ClipRecipe.h"
#include "assets/sounds/SoundRecipes.h"

namespace sup::recipes {

namespace {

// Formants of an adult male voice; a female voice sits about 15 % higher.
constexpr Vowel kHum{260, 1100, 2300};
constexpr Vowel kAh{730, 1090, 2440};
constexpr Vowel kUh{520, 1190, 2390};

Vowel Scaled(Vowel v, float factor) {
    return {v.f1 * factor, v.f2 * factor, v.f3 * factor};
}

ClipRecipe Hum(std::uint64_t seed, float pitch, float formantScale) {
    // "Hmm... hmm?": a falling hum, then one that rises like a question.
    ClipRecipe synth(1.8f, seed);
    const Vowel hum = Scaled(kHum, formantScale);
    synth.Add(Voiced{.start = 0.05f,
                     .duration = 0.45f,
                     .pitch = pitch,
                     .endPitch = pitch * 0.88f,
                     .from = hum,
                     .to = hum,
                     .amplitude = 0.6f,
                     .breath = 0.02f,
                     .envelope = {0.05f, 0, 0.12f}});
    synth.Add(Voiced{.start = 0.7f,
                     .duration = 0.42f,
                     .pitch = pitch * 0.92f,
                     .endPitch = pitch * 1.17f,
                     .from = hum,
                     .to = hum,
                     .amplitude = 0.6f,
                     .breath = 0.02f,
                     .envelope = {0.04f, 0, 0.1f}});
    return synth.Finish(0.7f);
}

ClipRecipe Sigh(std::uint64_t seed, float pitch, float formantScale) {
    // A breathy "haah", then an impatient "uh-huh".
    ClipRecipe synth(2.0f, seed);
    const Vowel ah = Scaled(kAh, formantScale);
    const Vowel uh = Scaled(kUh, formantScale);
    synth.Add(Voiced{.start = 0.05f,
                     .duration = 0.7f,
                     .pitch = pitch,
                     .endPitch = pitch * 0.72f,
                     .from = ah,
                     .to = uh,
                     .amplitude = 0.55f,
                     .breath = 0.35f,
                     .envelope = {0.12f, 0, 0.3f}});
    synth.Add(Voiced{.start = 1.0f,
                     .duration = 0.16f,
                     .pitch = pitch * 0.9f,
                     .from = uh,
                     .to = uh,
                     .amplitude = 0.55f,
                     .breath = 0.05f,
                     .envelope = {0.02f, 0, 0.05f}});
    synth.Add(Voiced{.start = 1.22f,
                     .duration = 0.24f,
                     .pitch = pitch * 0.98f,
                     .endPitch = pitch * 0.85f,
                     .from = uh,
                     .to = uh,
                     .amplitude = 0.55f,
                     .breath = 0.12f,
                     .envelope = {0.03f, 0, 0.08f}});
    return synth.Finish(0.7f);
}

}  // namespace

ClipRecipe MakeMaleHum() {
    return Hum(41, 120, 1.0f);
}
ClipRecipe MakeMaleSigh() {
    return Sigh(42, 130, 1.0f);
}
ClipRecipe MakeFemaleHum() {
    return Hum(43, 220, 1.15f);
}
ClipRecipe MakeFemaleSigh() {
    return Sigh(44, 240, 1.15f);
}

}  // namespace sup::recipes
