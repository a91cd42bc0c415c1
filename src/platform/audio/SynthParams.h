#pragma once
// The building blocks ClipSynth draws with: envelopes, tones, filtered noise and sung vowels.
// Times are in seconds from the start of the clip, frequencies in Hz.

namespace sup {

// Raised-cosine attack, exponential decay (time constant; 0 holds the level) and a
// raised-cosine release at the end of the event, so nothing starts or stops with a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.02f;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
    float start = 0;
    float duration = 0.1f;
    float frequency = 440;
    float endFrequency = 0;  // 0 keeps the pitch; otherwise an exponential glide
    float amplitude = 0.5f;
    Wave wave = Wave::Sine;
    int maxHarmonics = 8;  // for the non-sine waves; also kept below Nyquist
    Envelope envelope;
    float vibratoHz = 0;
    float vibratoCents = 0;
};

enum class NoiseFilter { LowPass, BandPass, HighPass };

struct Noise {
    float start = 0;
    float duration = 0.1f;
    float amplitude = 0.3f;
    NoiseFilter filter = NoiseFilter::LowPass;
    float cutoff = 2000;
    float endCutoff = 0;     // 0 keeps the cutoff; otherwise an exponential sweep
    float resonance = 0.7f;  // 0.5 to about 4: how sharply a band-pass rings
    Envelope envelope;
};

// A vowel sung by a voice: a glottal buzz shaped by three formant resonators.
struct Vowel {
    float f1 = 700, f2 = 1200, f3 = 2500;
};

struct Voiced {
    float start = 0;
    float duration = 0.4f;
    float pitch = 120;
    float endPitch = 0;  // 0 keeps the pitch
    Vowel from;
    Vowel to;  // formants glide from `from` to `to`
    float amplitude = 0.5f;
    float breath = 0.05f;  // share of aspiration noise
    Envelope envelope;
    float vibratoHz = 5;
    float vibratoCents = 15;
};

}  // namespace sup
