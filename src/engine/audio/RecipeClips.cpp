/*
 * Fills the audio engine with clips built from recipes, as real samples or as silence of the same
 * length. Real samples come from a cache folder when a valid file is there; otherwise they are
 * synthesised, written to the cache, and older files of the same clip are removed. The cache is
 * optional: without a usable folder each clip is synthesised, and a damaged file counts as a miss.
 * File names depend on the recipe and sample rate, so a changed recipe looks for a different file.
 */
#include "platform/audio/RecipeClips.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/ClipCacheKey.h"
#include "engine/audio/ClipSynth.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/storage/ReadWholeFile.h"

namespace sup {

namespace {

constexpr int kClipSampleRate = 44100;
constexpr char kMagic[8] = {'S', 'U', 'P', 'C', 'L', 'I', 'P', '1'};
// A file is the 8 byte mark, an 8 byte sample count and then raw floats, all in the machine's own
// byte order. ReadCached and WriteCached must agree on this layout.
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + sizeof(std::uint64_t);

namespace fs = std::filesystem;

// The samples kept for this recipe, or nothing when the file is missing, not whole, or not a
// regular file (a FIFO or device in its place is never opened for reading).
std::vector<float> ReadCached(const fs::path& path, std::size_t frames) {
    // One second at 44100 Hz takes 16 + 44100 * 4 = 176416 bytes. The size must match exactly, so
    // a truncated file is refused before its header is read.
    const std::size_t bytes = kHeaderBytes + frames * sizeof(float);
    const TextRead read = ReadWholeFile(path.string(), bytes);
    if (!read.ok() || read.text.size() != bytes) return {};
    const char* data = read.text.data();
    std::uint64_t count = 0;
    // Copied with memcpy because the text buffer promises no alignment for a 64-bit integer.
    std::memcpy(&count, data + sizeof(kMagic), sizeof(count));
    if (!std::equal(kMagic, kMagic + sizeof(kMagic), data) || count != frames) return {};
    std::vector<float> samples(frames);
    std::memcpy(samples.data(), data + kHeaderBytes, frames * sizeof(float));
    // A NaN fails both comparisons, so it is refused along with samples outside -1 to 1.
    const bool clean = std::all_of(samples.begin(), samples.end(),
                                   [](float s) { return s >= -1.0f && s <= 1.0f; });
    // An empty vector is the sign of a miss, on which the caller synthesises the clip again.
    return clean ? samples : std::vector<float>{};
}

// Writes beside the final name and renames, so a reader never meets half a file.
void WriteCached(const fs::path& path, const std::vector<float>& samples) {
    // The partial file lies in the same folder as the final one, so the rename stays within one
    // file system.
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::uint64_t count = samples.size();
        out.write(kMagic, sizeof(kMagic));
        out.write(reinterpret_cast<const char*>(&count), sizeof(count));
        out.write(reinterpret_cast<const char*>(samples.data()),
                  std::streamsize(samples.size() * sizeof(float)));
        if (!out) {
            log::Warning("Audio: could not keep the clip " + path.string() + " in the cache");
            out.close();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return;
        }
    }
    // The stream is closed by the end of the block above, so its buffer is written out before the
    // file gets its final name.
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) log::Warning("Audio: could not keep the clip " + path.string() + ": " + error.message());
}

// Files of this clip made from an earlier recipe.
void RemoveStale(const fs::path& folder, std::string_view name, const fs::path& current) {
    std::error_code error;
    // If the folder cannot be opened, the error overload gives an end iterator and the loop does
    // not run.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // The file just written also belongs to this clip, so it has to be excluded by its path.
        if (entry.path() == current || !IsCacheFileOf(file, name)) continue;
        std::error_code ignored;
        fs::remove(entry.path(), ignored);
    }
}

// A cache hit returns before RemoveStale, so the folder is scanned only after a clip had to be
// synthesised.
std::vector<float> SynthesisedOrCached(const NamedClipRecipe& clip, const fs::path& folder) {
    if (folder.empty()) return Synthesise(clip.recipe, kClipSampleRate);
    const fs::path path = folder / CacheFileName(clip.name, clip.recipe, kClipSampleRate);
    // The expected length comes from the recipe, not from the file. ClipFrames must therefore
    // agree with the number of samples Synthesise returns, or the cached file would be refused on
    // each start.
    std::vector<float> samples = ReadCached(path, ClipFrames(clip.recipe, kClipSampleRate));
    if (!samples.empty()) return samples;
    samples = Synthesise(clip.recipe, kClipSampleRate);
    WriteCached(path, samples);
    RemoveStale(folder, clip.name, path);
    return samples;
}

}  // namespace

void CreateRecipeClips(AudioEngine& engine, std::span<const NamedClipRecipe> recipes,
                       ClipSamples samples, const std::string& cacheFolder) {
    // Stays empty for silent clips, for no cache folder and when the folder cannot be made;
    // SynthesisedOrCached then skips the cache.
    fs::path folder;
    if (samples == ClipSamples::Synthesised && !cacheFolder.empty()) {
        std::error_code error;
        fs::create_directories(cacheFolder, error);
        if (error)
            log::Warning("Audio: no clip cache in " + cacheFolder + ": " + error.message());
        else
            folder = cacheFolder;
    }
    std::vector<float> silence;
    for (const NamedClipRecipe& clip : recipes) {
        // A clip already loaded under this name is kept and the recipe is skipped with a warning.
        if (engine.FindClip(clip.name).IsValid()) {
            log::Warning("Audio: built-in clip \"" + std::string(clip.name) +
                         "\" is already loaded");
            continue;
        }
        if (samples == ClipSamples::Silent) {
            const std::size_t frames = ClipFrames(clip.recipe, kClipSampleRate);
            // One buffer of zeros serves all silent clips. It grows to the longest so far, and
            // each clip takes only its first frames, so ClipLength can still match the recipe.
            if (silence.size() < frames) silence.resize(frames, 0.0f);
            engine.CreateClip(std::span(silence).first(frames), kClipSampleRate,
                              std::string(clip.name));
            continue;
        }
        engine.CreateClip(SynthesisedOrCached(clip, folder), kClipSampleRate,
                          std::string(clip.name));
    }
}

}  // namespace sup
