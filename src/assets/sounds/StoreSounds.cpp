// Things landing, bags rustling and products at the counter: thuds, clatter and noise, low
// and unpitched where the interface sounds are bright and tuned.
#include <array>

#include "platform/audio/ClipRecipe.h"
#include "assets/sounds/SoundRecipes.h"

namespace sup::recipes {

namespace {

// Adds a tone that drops an octave and a noise burst half as long. Both scale with the one
// amplitude: 0.7 gives a tone of 0.7 and noise of 0.42. It only adds to the caller's recipe, which
// the caller still has to finish.
void Thud(ClipRecipe& synth, float start, float frequency, float amplitude) {
    synth.Add(Tone{.start = start,
                   .duration = 0.12f,
                   .frequency = frequency,
                   .endFrequency = frequency * 0.5f,
                   .amplitude = amplitude,
                   .envelope = {0.002f, 0.03f, 0.03f}});
    synth.Add(Noise{.start = start,
                    .duration = 0.06f,
                    .amplitude = amplitude * 0.6f,
                    .cutoff = 1500,
                    .envelope = {0.001f, 0.015f, 0.02f}});
}

// The last two envelope times are fractions of the duration, so a burst keeps its shape at any
// length: 0.02 s gives 0.006 and 0.008 s, and 0.08 s gives 0.024 and 0.032 s.
void Crinkle(ClipRecipe& synth, float start, float duration, float cutoff, float amplitude) {
    synth.Add(Noise{.start = start,
                    .duration = duration,
                    .amplitude = amplitude,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = cutoff,
                    .resonance = 1.5f,
                    .envelope = {0.001f, duration * 0.3f, duration * 0.4f}});
}

}  // namespace

ClipRecipe MakeDropItemsAtCounter() {
    ClipRecipe synth(0.45f, 21);
    // Uneven gaps of 0.13 and 0.11 s, and pitches that go up and then down, make these three
    // separate items rather than one repeated knock. The last tone ends at 0.36 s, inside the 0.45
    // s clip.
    Thud(synth, 0.0f, 220, 0.7f);
    Thud(synth, 0.13f, 270, 0.55f);
    Thud(synth, 0.24f, 190, 0.6f);
    return synth.Finish(0.75f);
}

ClipRecipe MakeShelfDrop() {
    ClipRecipe synth(0.9f, 22);
    // The weight of the landing: a long tone sinking from 95 to 45 Hz, the loudest part of this
    // clip.
    synth.Add(Tone{.duration = 0.55f,
                   .frequency = 95,
                   .endFrequency = 45,
                   .amplitude = 1.0f,
                   .envelope = {0.003f, 0.15f, 0.1f}});
    // The cutoff closes from 800 to 200 Hz, so the crash grows duller as it fades.
    synth.Add(Noise{.duration = 0.4f,
                    .amplitude = 0.6f,
                    .cutoff = 800,
                    .endCutoff = 200,
                    .envelope = {0.002f, 0.08f, 0.1f}});
    // These pitches are plain hertz rather than notes from NoteFrequency, which keeps the ring
    // untuned.
    synth.AddBell(0.0f, 310, 0.15f, 0.12f);
    synth.AddBell(0.08f, 470, 0.08f, 0.08f);
    // The small bounce after the landing.
    synth.Add(Tone{.start = 0.18f,
                   .duration = 0.25f,
                   .frequency = 80,
                   .endFrequency = 50,
                   .amplitude = 0.4f,
                   .envelope = {0.003f, 0.07f, 0.05f}});
    return synth.Finish(0.85f);
}

ClipRecipe MakeItemsAdding() {
    // Products set down one after another, each a little higher.
    ClipRecipe synth(0.7f, 23);
    float frequency = 500;
    // Starts run from 0 to 0.44 s, and the pitches are 500, 560, 627, 702 and 787 Hz. Each tone
    // also glides up by half, the first from 500 to 750 Hz.
    for (int i = 0; i < 5; ++i) {
        const float start = 0.11f * static_cast<float>(i);
        synth.Add(Tone{.start = start,
                       .duration = 0.09f,
                       .frequency = frequency,
                       .endFrequency = frequency * 1.5f,
                       .amplitude = 0.5f,
                       .envelope = {0.002f, 0.025f, 0.03f}});
        // A tiny burst at the same start gives each tone the sound of contact.
        Crinkle(synth, start, 0.02f, 2500, 0.2f);
        // Multiplying keeps the steps even to the ear, about a whole tone each; adding a fixed
        // amount would shrink them as the pitch rises.
        frequency *= 1.12f;
    }
    return synth.Finish(0.7f);
}

ClipRecipe MakeCartDrop() {
    // A metal cart landing on its wheels: clang, thud, then the basket rattling down.
    ClipRecipe synth(0.85f, 24);
    synth.Add(Noise{.duration = 0.3f,
                    .amplitude = 0.5f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 3000,
                    .resonance = 2,
                    .envelope = {0.001f, 0.06f, 0.08f}});
    // The three bells are not whole multiples of one another, so they clash like struck metal
    // instead of forming a chord.
    synth.AddBell(0.0f, 620, 0.35f, 0.1f);
    synth.AddBell(0.01f, 1130, 0.25f, 0.08f);
    synth.AddBell(0.09f, 870, 0.2f, 0.07f);
    synth.Add(Tone{.duration = 0.3f,
                   .frequency = 120,
                   .endFrequency = 60,
                   .amplitude = 0.7f,
                   .envelope = {0.002f, 0.08f, 0.06f}});
    // The gaps vary between 0.06 and 0.1 s, so the rattle has no steady beat.
    constexpr std::array<float, 6> rattle = {0.15f, 0.21f, 0.29f, 0.36f, 0.45f, 0.55f};
    float amplitude = 0.35f;
    for (const float t : rattle) {
        Crinkle(synth, t, 0.015f, 4000, amplitude);
        // Each knock has three quarters of the strength of the last, from 0.35 down to about 0.08
        // at the sixth.
        amplitude *= 0.75f;
    }
    return synth.Finish(0.85f);
}

ClipRecipe MakeBagClose() {
    // Plastic crinkles, then the fold pressed shut.
    ClipRecipe synth(0.45f, 25);
    // Times and cutoffs pair up by index and must stay the same length, as the loop counts only
    // the times.
    constexpr std::array<float, 7> times = {0.0f, 0.03f, 0.07f, 0.1f, 0.15f, 0.19f, 0.24f};
    constexpr std::array<float, 7> cutoffs = {3500, 5200, 4100, 6000, 3000, 4800, 3900};
    // Lengths cycle through 0.03, 0.035 and 0.04 s while the amplitude falls from 0.5 to 0.26. The
    // last burst ends at 0.27 s, just before the fold at 0.28 s.
    for (std::size_t i = 0; i < times.size(); ++i)
        Crinkle(synth, times[i], 0.03f + 0.005f * static_cast<float>(i % 3), cutoffs[i],
                0.5f - 0.04f * static_cast<float>(i));
    synth.Add(Noise{.start = 0.28f,
                    .duration = 0.13f,
                    .amplitude = 0.5f,
                    .cutoff = 600,
                    .envelope = {0.004f, 0.04f, 0.05f}});
    return synth.Finish(0.7f);
}

ClipRecipe MakeBagToCustomer() {
    // A whoosh: band-passed air sweeping up as the bag flies.
    ClipRecipe synth(0.6f, 26);
    // The outer envelope times, 0.2 and 0.3 s, take up most of the 0.55 s, so the air swells and
    // fades instead of striking.
    synth.Add(Noise{.duration = 0.55f,
                    .amplitude = 0.8f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 450,
                    .endCutoff = 3000,
                    .resonance = 1.2f,
                    .envelope = {0.2f, 0, 0.3f}});
    // Very faint beside the whoosh, 0.1 against 0.8, so the bag is only hinted at.
    Crinkle(synth, 0.05f, 0.04f, 4500, 0.1f);
    return synth.Finish(0.6f);
}

ClipRecipe MakeProductScan() {
    // The scanner's beep: one clean high tone.
    ClipRecipe synth(0.16f, 27);
    synth.Add(Tone{
        .duration = 0.12f, .frequency = 1950, .amplitude = 0.6f, .envelope = {0.003f, 0, 0.015f}});
    // Exactly twice 1950 Hz, so this quiet tone blends in as an overtone and isn't heard as a
    // second note.
    synth.Add(Tone{
        .duration = 0.12f, .frequency = 3900, .amplitude = 0.08f, .envelope = {0.003f, 0, 0.015f}});
    return synth.Finish(0.6f);
}

ClipRecipe MakeWrongProduct() {
    // Two low buzzes, slightly detuned so they beat.
    ClipRecipe synth(0.45f, 28);
    // Tones 7 Hz apart beat seven times a second, about once in each 0.16 s buzz. The second pair
    // starts at 0.21 s, leaving 0.05 s of silence between the buzzes.
    for (const float start : {0.0f, 0.21f})
        for (const float frequency : {140.0f, 147.0f})
            synth.Add(Tone{.start = start,
                           .duration = 0.16f,
                           .frequency = frequency,
                           .amplitude = 0.4f,
                           .wave = Wave::Square,
                           .maxHarmonics = 12,
                           .envelope = {0.005f, 0, 0.02f}});
    return synth.Finish(0.7f);
}

ClipRecipe MakeBasketDrop() {
    // A product dropping into the plastic basket.
    ClipRecipe synth(0.3f, 29);
    synth.Add(Tone{.duration = 0.15f,
                   .frequency = 330,
                   .endFrequency = 160,
                   .amplitude = 0.6f,
                   .envelope = {0.002f, 0.04f, 0.04f}});
    // Longer and lower than the cart's crinkle, 0.08 s at 1800 Hz against 0.05 s at 3500 Hz, so
    // the basket sounds duller than wire.
    Crinkle(synth, 0.0f, 0.08f, 1800, 0.5f);
    synth.AddBell(0.0f, 720, 0.1f, 0.05f);
    return synth.Finish(0.7f);
}

ClipRecipe MakeItemDropInCart() {
    // A product landing in a wire cart: a short metallic clink.
    ClipRecipe synth(0.4f, 30);
    synth.AddBell(0.0f, 1480, 0.3f, 0.07f);
    // Struck 5 ms after the first and at no whole multiple of it, so the pair rings as metal.
    synth.AddBell(0.005f, 2350, 0.2f, 0.05f);
    Crinkle(synth, 0.0f, 0.05f, 3500, 0.3f);
    // A soft low tone adds the weight of the product under the clink.
    synth.Add(Tone{.duration = 0.12f,
                   .frequency = 180,
                   .endFrequency = 120,
                   .amplitude = 0.3f,
                   .envelope = {0.002f, 0.04f, 0.03f}});
    return synth.Finish(0.7f);
}

}  // namespace sup::recipes
