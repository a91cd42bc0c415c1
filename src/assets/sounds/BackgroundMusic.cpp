// The store's tune: eight bars of C, Am, F, G, C, Am, Dm, G at 96 beats a minute, with a soft
// pad, a walking bass, a plucked arpeggio, a shaker and a bell melody in the second half.
// Drawn as a loop, so notes that ring past the last bar fall into the first.
#include <array>

#include "platform/audio/ClipRecipe.h"
#include "assets/sounds/SoundRecipes.h"

namespace sup::recipes {

namespace {

constexpr float kBeat = 60.0f / 96.0f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;

struct Chord {
    int root;  // bass note
    std::array<int, 3> triad;
};

constexpr std::array<Chord, kBars> kProgression = {{
    {48, {60, 64, 67}},  // C
    {45, {57, 60, 64}},  // Am
    {41, {53, 57, 60}},  // F
    {43, {55, 59, 62}},  // G
    {48, {60, 64, 67}},  // C
    {45, {57, 60, 64}},  // Am
    {50, {62, 65, 69}},  // Dm
    {43, {55, 59, 62}},  // G
}};

// Steps through the chord: 0 to 2 the triad, 3 the root an octave up.
constexpr std::array<int, 8> kArpeggioA = {0, 1, 2, 3, 2, 1, 0, 1};
constexpr std::array<int, 8> kArpeggioB = {0, 2, 1, 3, 0, 2, 3, 2};

struct MelodyNote {
    float beat;  // from the start of bar 5
    int note;
    float length;  // in beats
};

constexpr std::array<MelodyNote, 11> kMelody = {{
    {0, 76, 1.5f},
    {2, 79, 1.5f},  // C
    {4, 81, 1},
    {5, 79, 1},
    {6, 76, 2},  // Am
    {8, 77, 1.5f},
    {10, 81, 1.5f},  // Dm
    {12, 79, 1},
    {13, 74, 1},
    {14, 71, 1},
    {15, 74, 1},  // G
}};

int ArpeggioNote(const Chord& chord, int step) {
    return step == 3 ? chord.triad[0] + 12 : chord.triad[step] + 12;
}

}  // namespace

ClipRecipe MakeBackgroundMusic() {
    ClipRecipe synth(kBars * kBar, 51, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const float barStart = bar * kBar;
        for (const int note : chord.triad)
            synth.Add(Tone{.start = barStart,
                           .duration = kBar + 0.3f,
                           .frequency = NoteFrequency(note),
                           .amplitude = 0.09f,
                           .wave = Wave::Triangle,
                           .maxHarmonics = 4,
                           .envelope = {0.3f, 0, 0.5f},
                           .vibratoHz = 4.5f,
                           .vibratoCents = 4});
        for (int beat : {0, 2}) {
            const int note = beat == 0 ? chord.root : chord.root + 7;
            synth.Add(Tone{.start = barStart + beat * kBeat,
                           .duration = 2 * kBeat - 0.05f,
                           .frequency = NoteFrequency(note),
                           .amplitude = 0.28f,
                           .wave = Wave::Saw,
                           .maxHarmonics = 3,
                           .envelope = {0.01f, 0.4f, 0.12f}});
        }
        const auto& pattern = bar < 4 ? kArpeggioA : kArpeggioB;
        for (int step = 0; step < 8; ++step) {
            const float start = barStart + step * kBeat / 2;
            synth.Add(Tone{.start = start,
                           .duration = 0.45f,
                           .frequency = NoteFrequency(ArpeggioNote(chord, pattern[step])),
                           .amplitude = 0.15f,
                           .wave = Wave::Triangle,
                           .maxHarmonics = 5,
                           .envelope = {0.003f, 0.15f, 0.12f}});
            if (step % 2 == 1)
                synth.Add(Noise{.start = start,
                                .duration = 0.05f,
                                .amplitude = 0.05f,
                                .filter = NoiseFilter::HighPass,
                                .cutoff = 6000,
                                .envelope = {0.002f, 0.012f, 0.02f}});
        }
    }
    const float melodyStart = 4 * kBar;
    for (const MelodyNote& m : kMelody)
        synth.AddBell(melodyStart + m.beat * kBeat, NoteFrequency(m.note), 0.13f,
                      0.25f + 0.15f * m.length);
    return synth.Finish(0.5f);
}

}  // namespace sup::recipes
