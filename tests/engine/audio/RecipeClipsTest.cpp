// Clips made from recipes: silent stand-ins keep the lengths, and synthesised samples are kept
// in a cache folder under a name that changes with the recipe.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/ClipCacheKey.h"
#include "engine/audio/ClipSynth.h"
#include "engine/storage/RefusedFiles.h"
#include "platform/audio/RecipeClips.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

namespace fs = std::filesystem;

// Loads a short chime recipe into fresh engines and compares, sample for sample, what they play
// when the clip is drawn, read from the cache or replaced by silence. Played does the loading and
// rendering, and since it makes a new engine on each call, the cache folder is all that carries
// over from one call to the next. The tests change that folder or the recipe between calls, then
// look at both the sound and the files left behind.
constexpr int kRate = 44100;  // the rate clips are made at

// Equal frequencies give equal recipes, which the cache tests depend on. The tone is event 0 and
// the bell event 1; the key test picks them by those positions.
ClipRecipe Chime(float frequency) {
    ClipRecipe r(0.3f, 7);
    r.Add(Tone{.duration = 0.25f, .frequency = frequency, .amplitude = 0.5f});
    r.AddBell(0.05f, frequency * 2, 0.2f, 0.1f);
    return r.Finish(0.6f);
}

class RecipeClipsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() /
                  ("superette-clip-cache-" + std::to_string(std::random_device{}()));
        // A missing folder is no error here. It is not created again, so tests that plant a file
        // make it themselves.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // What a fresh engine plays of the chime loaded with these settings.
    std::vector<float> Played(const ClipRecipe& recipe, ClipSamples samples, bool cached) {
        auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
        EXPECT_NE(engine, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so a null engine is
        // reported above and left here before it is dereferenced.
        if (!engine) return {};
        const NamedClipRecipe clips[] = {{"chime", recipe}};
        CreateRecipeClips(*engine, clips, samples, cached ? folder_.string() : std::string());
        const ClipId clip = engine->FindClip("chime");
        EXPECT_TRUE(clip.IsValid());
        // The expected length is whole frames over the rate, not the recipe's seconds, because a
        // clip cannot end between two frames.
        EXPECT_FLOAT_EQ(engine->ClipLength(clip),
                        float(ClipFrames(recipe, kRate)) / float(kRate));
        const SourceId source = engine->CreateSource();
        engine->PlayOneShot(source, clip);
        // A quarter second, which stays within the 0.3 s chime.
        return engine->Render(engine->OutputSampleRate() / 4);
    }

    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        // Iterating over a missing folder would throw, so one that was never created counts as
        // holding no files.
        if (fs::exists(folder_))
            for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
        return files;
    }
    fs::path CacheFile(const ClipRecipe& recipe) const {
        return folder_ / CacheFileName("chime", recipe, kRate);
    }

    fs::path folder_;
};

TEST_F(RecipeClipsTest, SilentStandInsKeepTheLengthAndPlayNothing) {
    const ClipRecipe chime = Chime(880);
    // Shows first that the recipe can be heard; without this the zero below would prove little.
    EXPECT_GT(Rms(Played(chime, ClipSamples::Synthesised, false)), 0.01f);
    // A cache folder is given on purpose, so that finding no file in it afterwards means
    // something.
    EXPECT_EQ(Rms(Played(chime, ClipSamples::Silent, true)), 0.0f);
    EXPECT_TRUE(CacheFiles().empty()) << "silence is never cached";
}

TEST_F(RecipeClipsTest, TheCacheIsWrittenOnceAndReadBack) {
    const ClipRecipe chime = Chime(880);
    const std::vector<float> first = Played(chime, ClipSamples::Synthesised, true);
    // Asserted, because the steps below open and overwrite this very file.
    ASSERT_EQ(CacheFiles(), std::vector<fs::path>{CacheFile(chime)});
    EXPECT_EQ(Played(chime, ClipSamples::Synthesised, true), first);
    EXPECT_EQ(Played(chime, ClipSamples::Synthesised, false), first) << "cached as drawn";

    // Samples the cache holds are what plays: quiet the kept file and it plays quietly.
    {
        // Opening for both reading and writing keeps the existing bytes; writing alone would empty
        // the file and lose its header.
        std::fstream file(CacheFile(chime), std::ios::binary | std::ios::in | std::ios::out);
        // The samples begin after a 16-byte header, which has to stay intact for the file to be
        // accepted.
        file.seekp(16);
        const std::vector<float> zeros(ClipFrames(chime, kRate), 0.0f);
        file.write(reinterpret_cast<const char*>(zeros.data()),
                   std::streamsize(zeros.size() * sizeof(float)));
    }
    // The block above has closed the file, so the zeros are on disk by now. Any sound here would
    // mean the clip was drawn again instead of read.
    EXPECT_EQ(Rms(Played(chime, ClipSamples::Synthesised, true)), 0.0f);
}

TEST_F(RecipeClipsTest, AChangedRecipeReplacesItsCacheFile) {
    const ClipRecipe before = Chime(880), after = Chime(660);
    // If both recipes shared a name, the check that one file replaced the other could not tell
    // them apart.
    ASSERT_NE(CacheFileName("chime", before, kRate), CacheFileName("chime", after, kRate));
    Played(before, ClipSamples::Synthesised, true);
    const std::vector<float> changed = Played(after, ClipSamples::Synthesised, true);
    EXPECT_EQ(CacheFiles(), std::vector<fs::path>{CacheFile(after)}) << "the old file is gone";
    // Matches a draw made without the cache, so nothing of the old recipe's samples was played.
    EXPECT_EQ(changed, Played(after, ClipSamples::Synthesised, false));
}

TEST_F(RecipeClipsTest, ADamagedCacheFileIsDrawnAgain) {
    const ClipRecipe chime = Chime(880);
    const std::vector<float> drawn = Played(chime, ClipSamples::Synthesised, false);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    // Three ways to fail: no header at all, the right first eight bytes but only 108 bytes in
    // total, and exactly the right size with wrong content. For 13230 frames the right size is 16
    // + 4 * 13230 = 52936 bytes, so a size check alone would let the last one through.
    const Damage cases[] = {{"empty", ""},
                            {"cut short", std::string("SUPCLIP1", 8) + std::string(100, '\0')},
                            {"not a clip", std::string(16 + 4 * ClipFrames(chime, kRate), 'x')}};
    for (const Damage& c : cases) {
        // The uncached draw above leaves no folder behind, and opening the file below would fail
        // without one.
        fs::create_directories(folder_);
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before Played looks for them.
        std::ofstream(CacheFile(chime), std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(Played(chime, ClipSamples::Synthesised, true), drawn) << c.what;
        // The full size shows that the damaged file was also replaced, not merely passed over.
        EXPECT_EQ(fs::file_size(CacheFile(chime)), 16 + 4 * ClipFrames(chime, kRate)) << c.what;
    }
}

// Takes its parameter through WithParamInterface because RecipeClipsTest already derives from
// Test; TestWithParam would bring in that base a second time.
class SpecialCacheFile : public RecipeClipsTest,
                         public ::testing::WithParamInterface<storage_test::RefusedFile> {};

// What stands in the cache file's place is never read (a FIFO would block, /dev/zero is
// endless): the clip is drawn again, and kept as a regular file where the name can be taken.
TEST_P(SpecialCacheFile, IsDrawnAgain) {
    const ClipRecipe chime = Chime(880);
    const std::vector<float> drawn = Played(chime, ClipSamples::Synthesised, false);
    fs::create_directories(folder_);
    GetParam().make(CacheFile(chime).string());
    EXPECT_EQ(Played(chime, ClipSamples::Synthesised, true), drawn);
    // A directory may stay in the way, so in that case only the sound is checked.
    if (!fs::is_directory(CacheFile(chime))) {
        // symlink_status looks at the entry itself: a link that points to a regular file does not
        // pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(CacheFile(chime))));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialCacheFile,
                         ::testing::ValuesIn(storage_test::RefusedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecipeClipsTest, ANameAlreadyLoadedIsKept) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    ASSERT_NE(engine, nullptr);
    // One second long against the recipe's 0.3 s, so the length checked at the end tells which
    // clip holds the name.
    const ClipId first = engine->CreateClip(SineWave(440, 1, kRate), kRate, "chime");
    const NamedClipRecipe clips[] = {{"chime", Chime(880)}};
    ScopedLogCapture log;
    CreateRecipeClips(*engine, clips, ClipSamples::Synthesised);
    EXPECT_TRUE(log.Contains("already loaded"));
    EXPECT_EQ(engine->FindClip("chime"), first);
    EXPECT_FLOAT_EQ(engine->ClipLength(first), 1.0f);
}

TEST(ClipCacheKey, EveryRecipeParameterChangesTheName) {
    const ClipRecipe base = Chime(880);
    // Six copies, each with one parameter changed below, so a name that fails to change points to
    // the parameter by its index.
    std::vector<ClipRecipe> changed(6, base);
    changed[0].seconds += 0.01f;
    changed[1].seed += 1;
    changed[2].looping = true;
    changed[3].peak = 0.5f;
    // std::get throws if the event is of another kind, so this and the next line rely on the order
    // in which Chime adds them.
    std::get<Tone>(changed[4].events[0]).envelope.release += 0.001f;
    std::get<Bell>(changed[5].events[1]).decay += 0.001f;
    const std::string name = CacheFileName("chime", base, kRate);
    // Built anew rather than copied, which shows that the name depends on the recipe's values
    // alone.
    EXPECT_EQ(CacheFileName("chime", Chime(880), kRate), name) << "stable";
    EXPECT_NE(CacheFileName("chime", base, 22050), name) << "the rate";
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_NE(CacheFileName("chime", changed[i], kRate), name) << i;
    EXPECT_TRUE(IsCacheFileOf(name, "chime"));
    // A clip whose name is the beginning of another's must not claim the other's file.
    EXPECT_FALSE(IsCacheFileOf(name, "chim"));
    EXPECT_FALSE(IsCacheFileOf("chime-0123.f32", "chime"));
}

}  // namespace
