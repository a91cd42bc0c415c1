// Button, panel and cash sounds: bright, short and pitched, so they read as the interface.
#include <array>

#include "platform/audio/ClipRecipe.h"
#include "assets/sounds/SoundRecipes.h"

namespace sup::recipes {

// The main tone glides from note 84, about 1047 Hz, to 1318 Hz, a major third up, which makes the
// press sound like an upward chirp.
ClipRecipe MakeGenericButton() {
    ClipRecipe synth(0.1f, 11);
    synth.Add(Tone{.duration = 0.07f,
                   .frequency = NoteFrequency(84),
                   .endFrequency = 1318,
                   .amplitude = 0.6f,
                   .envelope = {0.002f, 0.02f, 0.02f}});
    // An octave below the start of the glide and much quieter, this steady tone adds body.
    synth.Add(Tone{.duration = 0.07f,
                   .frequency = NoteFrequency(72),
                   .amplitude = 0.25f,
                   .wave = Wave::Triangle,
                   .envelope = {0.002f, 0.02f, 0.02f}});
    // A 12 ms burst of high noise gives the press its click.
    synth.Add(Noise{.duration = 0.012f,
                    .amplitude = 0.15f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 4000,
                    .envelope = {0.001f, 0.003f, 0.005f}});
    return synth.Finish(0.6f);
}

// Falls where the generic button rises: about 880 Hz, then 659 Hz sliding to 587 Hz.
ClipRecipe MakeBackButton() {
    ClipRecipe synth(0.17f, 12);
    const Envelope blip{0.003f, 0.04f, 0.02f};
    synth.Add(Tone{.duration = 0.06f,
                   .frequency = NoteFrequency(81),
                   .amplitude = 0.5f,
                   .wave = Wave::Triangle,
                   .envelope = blip});
    // Starts at 0.06 s, the length of the first blip, so the two follow on without a gap.
    synth.Add(Tone{.start = 0.06f,
                   .duration = 0.09f,
                   .frequency = NoteFrequency(76),
                   .endFrequency = NoteFrequency(74),
                   .amplitude = 0.5f,
                   .wave = Wave::Triangle,
                   .envelope = blip});
    return synth.Finish(0.6f);
}

ClipRecipe MakeAlert() {
    // Ding-dong: a falling major third on bells.
    ClipRecipe synth(1.0f, 13);
    // Notes 76 and 72 are four semitones apart, about 659 and 523 Hz.
    synth.AddBell(0.0f, NoteFrequency(76), 0.6f, 0.3f);
    synth.AddBell(0.25f, NoteFrequency(72), 0.6f, 0.4f);
    return synth.Finish(0.75f);
}

ClipRecipe MakeLevelUp() {
    ClipRecipe synth(1.9f, 14);
    constexpr std::array<int, 4> run = {72, 76, 79, 84};
    // The notes start at 0, 0.12, 0.24 and 0.36 s. Each lasts 0.35 s, so they overlap, and the
    // last still sounds when the chord enters at 0.5 s.
    for (std::size_t i = 0; i < run.size(); ++i)
        synth.Add(Tone{.start = 0.12f * static_cast<float>(i),
                       .duration = 0.35f,
                       .frequency = NoteFrequency(run[i]),
                       .amplitude = 0.3f,
                       .wave = Wave::Square,
                       .maxHarmonics = 6,
                       .envelope = {0.005f, 0.2f, 0.08f}});
    // The notes of the run return together as a held chord, from 0.5 to 1.8 s in a clip of 1.9 s.
    // Four tones add up, so each is quieter than in the run.
    for (const int note : run)
        synth.Add(Tone{.start = 0.5f,
                       .duration = 1.3f,
                       .frequency = NoteFrequency(note),
                       .amplitude = 0.22f,
                       .wave = Wave::Triangle,
                       .envelope = {0.01f, 0.7f, 0.3f},
                       .vibratoHz = 5.5f,
                       .vibratoCents = 6});
    // Both bells are chord notes an octave up: 96 is twelve above 84, and 91 twelve above 79.
    synth.AddBell(0.5f, NoteFrequency(96), 0.12f, 0.35f);
    synth.AddBell(0.62f, NoteFrequency(91), 0.1f, 0.35f);
    return synth.Finish(0.8f);
}

ClipRecipe MakeUnlockShelfPanel() {
    // A rising shimmer that settles on an open fifth.
    ClipRecipe synth(1.3f, 15);
    // The sweep climbs two octaves, 400 to 1600 Hz, underneath the bells.
    synth.Add(Tone{.duration = 0.55f,
                   .frequency = 400,
                   .endFrequency = 1600,
                   .amplitude = 0.25f,
                   .envelope = {0.05f, 0, 0.25f}});
    constexpr std::array<int, 6> sparkle = {79, 81, 84, 86, 88, 91};
    // Six bells 0.08 s apart, from 0.05 to 0.45 s, climb one octave from note 79 to 91. The last
    // is struck before the closing pair at 0.58 s, so a longer sparkle must move that pair too.
    for (std::size_t i = 0; i < sparkle.size(); ++i)
        synth.AddBell(0.05f + 0.08f * static_cast<float>(i), NoteFrequency(sparkle[i]), 0.22f,
                      0.18f);
    // Notes 84 and 91 are seven semitones apart, a fifth, with no third between them.
    synth.AddBell(0.58f, NoteFrequency(84), 0.4f, 0.4f);
    synth.AddBell(0.58f, NoteFrequency(91), 0.25f, 0.35f);
    return synth.Finish(0.75f);
}

ClipRecipe MakeNotEnoughCash() {
    // Uh-oh: two falling notes, the second sagging.
    ClipRecipe synth(0.7f, 16);
    synth.Add(Tone{.duration = 0.22f,
                   .frequency = NoteFrequency(67),
                   .amplitude = 0.5f,
                   .wave = Wave::Triangle,
                   .envelope = {0.01f, 0, 0.05f}});
    // A quiet square wave an octave below the triangle roughens the note without changing its
    // pitch.
    synth.Add(Tone{.duration = 0.22f,
                   .frequency = NoteFrequency(55),
                   .amplitude = 0.12f,
                   .wave = Wave::Square,
                   .envelope = {0.01f, 0, 0.05f}});
    // Enters at 0.22 s, just as long as the first note lasts. It starts four semitones lower, at
    // note 63, and slides down one more to 62.
    synth.Add(Tone{.start = 0.22f,
                   .duration = 0.42f,
                   .frequency = NoteFrequency(63),
                   .endFrequency = NoteFrequency(62),
                   .amplitude = 0.5f,
                   .wave = Wave::Triangle,
                   .envelope = {0.01f, 0.5f, 0.12f},
                   .vibratoHz = 5,
                   .vibratoCents = 20});
    // Slides from 51 to 50 along with the upper voice, which keeps the octave between them. A
    // change to one slide needs the same change in the other.
    synth.Add(Tone{.start = 0.22f,
                   .duration = 0.42f,
                   .frequency = NoteFrequency(51),
                   .endFrequency = NoteFrequency(50),
                   .amplitude = 0.12f,
                   .wave = Wave::Square,
                   .envelope = {0.01f, 0.5f, 0.12f}});
    return synth.Finish(0.7f);
}

ClipRecipe MakeCashDeduction() {
    // Coins leaving: falling tings over a downward swoop.
    ClipRecipe synth(0.5f, 17);
    // Each ting is lower and softer than the one before: about 2093, 1760 and 1397 Hz at 0.4, 0.35
    // and 0.3.
    synth.AddBell(0.0f, NoteFrequency(96), 0.4f, 0.09f);
    synth.AddBell(0.07f, NoteFrequency(93), 0.35f, 0.09f);
    synth.AddBell(0.14f, NoteFrequency(89), 0.3f, 0.12f);
    // The swoop drops exactly one octave, 900 to 450 Hz.
    synth.Add(Tone{.duration = 0.22f,
                   .frequency = 900,
                   .endFrequency = 450,
                   .amplitude = 0.2f,
                   .envelope = {0.005f, 0.08f, 0.05f}});
    return synth.Finish(0.7f);
}

ClipRecipe MakeCashAddition() {
    // Cha-ching: the drawer's clack, then two bright bells.
    ClipRecipe synth(0.75f, 18);
    synth.Add(Noise{.duration = 0.05f,
                    .amplitude = 0.35f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 5000,
                    .envelope = {0.001f, 0.015f, 0.01f}});
    // A short low tone gives the hiss of the clack some weight.
    synth.Add(Tone{.duration = 0.06f,
                   .frequency = 160,
                   .endFrequency = 100,
                   .amplitude = 0.3f,
                   .envelope = {0.002f, 0.02f, 0.02f}});
    // The bells rise five semitones, about 1976 to 2637 Hz, where the deduction sound falls.
    synth.AddBell(0.06f, NoteFrequency(95), 0.5f, 0.22f);
    synth.AddBell(0.16f, NoteFrequency(100), 0.5f, 0.3f);
    return synth.Finish(0.75f);
}

}  // namespace sup::recipes
