/*
 * Names cache files for synthesized clips after their content. RecipeHash feeds the synth version,
 * sample rate and every listed recipe field into one 64-bit hash, and CacheFileName puts it after
 * the clip's name, so a changed recipe gets a new file name. IsCacheFileOf recognises a clip's
 * files whatever their hash, including those of older recipes.
 */
#include "engine/audio/ClipCacheKey.h"

#include <bit>
#include <cctype>
#include <cstdio>

namespace sup {

namespace {

// Raised whenever ClipSynth draws the same recipe differently.
constexpr std::uint64_t kSynthVersion = 1;
constexpr std::string_view kExtension = ".f32";
constexpr std::size_t kHexDigits = 16;

// FNV-1a over the fields one by one (never over struct bytes, whose padding is undefined).
class Hasher {
  public:
    // Takes the bytes lowest first by shifting, so the hash does not depend on the machine's byte
    // order.
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // Hashes the exact bits, so any change in a value counts; even 0.0 and -0.0 differ.
    void Add(float v) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(v))); }
    // Goes through 32 bits so a negative value is not sign-extended: -1 enters as 0xFFFFFFFF.
    void Add(int v) { Add(std::uint64_t(std::uint32_t(v))); }
    void Add(bool v) { Add(std::uint64_t(v ? 1 : 0)); }
    void Add(const Envelope& e) {
        Add(e.attack);
        Add(e.decay);
        Add(e.release);
    }
    void Add(const Vowel& v) {
        Add(v.f1);
        Add(v.f2);
        Add(v.f3);
    }
    // Each event type starts with its own number, so two types with equal field values hash
    // differently. A field added to an event must be added here as well, or changing it would keep
    // the old file name.
    void Add(const Tone& t) {
        Add(1);
        for (float f : {t.start, t.duration, t.frequency, t.endFrequency, t.amplitude}) Add(f);
        Add(static_cast<int>(t.wave));
        Add(t.maxHarmonics);
        Add(t.envelope);
        Add(t.vibratoHz);
        Add(t.vibratoCents);
    }
    void Add(const Noise& n) {
        Add(2);
        for (float f : {n.start, n.duration, n.amplitude}) Add(f);
        Add(static_cast<int>(n.filter));
        for (float f : {n.cutoff, n.endCutoff, n.resonance}) Add(f);
        Add(n.envelope);
    }
    void Add(const Voiced& v) {
        Add(3);
        for (float f : {v.start, v.duration, v.pitch, v.endPitch}) Add(f);
        Add(v.from);
        Add(v.to);
        Add(v.amplitude);
        Add(v.breath);
        Add(v.envelope);
        Add(v.vibratoHz);
        Add(v.vibratoCents);
    }
    void Add(const Bell& b) {
        Add(4);
        for (float f : {b.start, b.frequency, b.amplitude, b.decay}) Add(f);
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t RecipeHash(const ClipRecipe& recipe, int sampleRate) {
    Hasher h;
    h.Add(kSynthVersion);
    h.Add(sampleRate);
    h.Add(recipe.seconds);
    h.Add(recipe.seed);
    h.Add(recipe.looping);
    h.Add(recipe.peak);
    // The count marks how many events follow; their order matters too, as each step builds on the
    // hash so far.
    h.Add(std::uint64_t(recipe.events.size()));
    for (const SynthEvent& event : recipe.events)
        std::visit([&h](const auto& e) { h.Add(e); }, event);
    return h.value();
}

// The hash is padded to 16 digits, as IsCacheFileOf expects: "LevelUp" with hash 0xAB gives
// "LevelUp-00000000000000ab.f32".
std::string CacheFileName(std::string_view name, const ClipRecipe& recipe, int sampleRate) {
    char hex[kHexDigits + 1];
    std::snprintf(hex, sizeof(hex), "%016llx",
                  static_cast<unsigned long long>(RecipeHash(recipe, sampleRate)));
    return std::string(name) + "-" + hex + std::string(kExtension);
}

bool IsCacheFileOf(std::string_view file, std::string_view name) {
    // The exact length keeps apart names that begin alike: for "LevelUp" it must be 7 + 1 + 16 + 4
    // = 28. It also keeps the index and substr below in range.
    if (file.size() != name.size() + 1 + kHexDigits + kExtension.size()) return false;
    if (!file.starts_with(name) || file[name.size()] != '-' || !file.ends_with(kExtension))
        return false;
    // The cast matters because isxdigit is undefined for negative char values. Upper-case digits
    // pass too.
    for (const char c : file.substr(name.size() + 1, kHexDigits))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace sup
