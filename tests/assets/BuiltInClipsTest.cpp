// The built-in clips: all there by name, of a sensible length, clean and distinct.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "assets/sounds/BuiltInClips.h"
#include "assets/sounds/SoundRecipes.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/ClipSynth.h"
#include "platform/core/Log.h"

using namespace sup;
using namespace sup::test;

namespace {

// Checks the built-in clips from two sides. One group of tests loads them into a capturing audio
// engine, looks them up by name, measures them against a table of expected lengths and plays them.
// The other skips the engine and synthesises the samples straight from the recipes, to judge
// level, clip ends, repeatability and difference from one another. In the engine tests
// LoadBuiltInClips has to run before FindClip can give a valid id.
struct LengthRange {
    float min, max;
};

// The map is built on the first call and returned by reference, so the iterators from separate
// calls belong to one container and find can be compared with end. The transparent std::less<>
// lets find take the string_view names without making a std::string.
const std::map<std::string, LengthRange, std::less<>>& ExpectedLengths() {
    static const std::map<std::string, LengthRange, std::less<>> lengths = {
        {"playGenericButtonSound", {0.05f, 0.2f}},
        {"playBackButtonSound", {0.08f, 0.3f}},
        {"DropItemsAtCounter", {0.2f, 0.8f}},
        {"ShelfDropInCutScene", {0.4f, 1.2f}},
        {"ItemsAddingInCutScene", {0.3f, 1.0f}},
        {"AlertSound", {0.4f, 1.2f}},
        {"CartDropSound", {0.4f, 1.2f}},
        {"LevelUp", {1.0f, 2.5f}},
        {"UnlockShelfPanel", {0.6f, 1.6f}},
        {"NotEnoughCashPanel", {0.3f, 1.0f}},
        {"CashDeductionSound", {0.2f, 0.8f}},
        {"shoppingBagClose", {0.2f, 0.8f}},
        {"shoppingBagGoingToCustomerHand", {0.3f, 1.0f}},
        {"CashAdditionSound", {0.3f, 1.0f}},
        {"ProductScan", {0.08f, 0.3f}},
        {"WrongProduct", {0.2f, 0.8f}},
        {"BasketDrop", {0.1f, 0.5f}},
        {"ItemDropInCart", {0.1f, 0.6f}},
        {"CustomerWaitingMale1", {1.0f, 3.0f}},
        {"CustomerWaitingMale2", {1.0f, 3.0f}},
        {"CustomerWaitingFemale1", {1.0f, 3.0f}},
        {"CustomerWaitingFemale2", {1.0f, 3.0f}},
        {"BackgroundMusic", {16.0f, 30.0f}},
    };
    return lengths;
}

TEST(BuiltInClipNames, StartWithTheSoundEffectsInEnumerationOrder) {
    // A clip's place in this list has to equal its SelectSound value, since a sound is picked by
    // index. CashAdditionSound, the fourteenth here, has index 13.
    const std::vector<std::string_view> effects = {"playGenericButtonSound",
                                                   "playBackButtonSound",
                                                   "DropItemsAtCounter",
                                                   "ShelfDropInCutScene",
                                                   "ItemsAddingInCutScene",
                                                   "AlertSound",
                                                   "CartDropSound",
                                                   "LevelUp",
                                                   "UnlockShelfPanel",
                                                   "NotEnoughCashPanel",
                                                   "CashDeductionSound",
                                                   "shoppingBagClose",
                                                   "shoppingBagGoingToCustomerHand",
                                                   "CashAdditionSound"};
    const auto names = BuiltInClipNames();
    // Fatal, because the loop below indexes names by the positions in effects.
    ASSERT_GE(names.size(), effects.size());
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(names[i], effects[i]) << i;
    // Ties the clip list to the length table: a new clip needs a row in ExpectedLengths, or the
    // counts differ here.
    EXPECT_EQ(names.size(), ExpectedLengths().size()) << "every clip has an expected length";
}

TEST(BuiltInClips, AllLoadByNameWithTheirExpectedLength) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    ASSERT_NE(engine, nullptr);
    {
        // The block ends this capture before the second load gets its own, so the two loads are
        // judged apart.
        ScopedLogCapture log;
        LoadBuiltInClips(*engine);
        EXPECT_TRUE(log.sink().Lines(LogLevel::Warning).empty());
    }
    // This test creates no source, so the live handles are the clips alone, one for each name.
    EXPECT_EQ(engine->LiveHandleCount(), BuiltInClipNames().size());
    for (const std::string_view name : BuiltInClipNames()) {
        const ClipId clip = engine->FindClip(name);
        ASSERT_TRUE(clip.IsValid()) << name;
        const auto range = ExpectedLengths().find(name);
        // Has to stop the test, because the two length checks below dereference the iterator.
        ASSERT_NE(range, ExpectedLengths().end()) << name;
        EXPECT_GE(engine->ClipLength(clip), range->second.min) << name;
        EXPECT_LE(engine->ClipLength(clip), range->second.max) << name;
    }
    ScopedLogCapture log;
    LoadBuiltInClips(*engine);
    EXPECT_TRUE(log.Contains("already loaded"));
    EXPECT_EQ(engine->LiveHandleCount(), BuiltInClipNames().size()) << "no duplicates";
}

TEST(BuiltInClips, PlayAudiblyThroughTheEngine) {
    auto engine = CreateOpenAlAudioEngine(AudioDeviceKind::Capture);
    ASSERT_NE(engine, nullptr);
    LoadBuiltInClips(*engine);
    const SourceId source = engine->CreateSource();
    for (const std::string_view name : BuiltInClipNames()) {
        engine->PlayOneShot(source, engine->FindClip(name));
        // Renders half a second whatever the clip's length, so silence after a short clip lowers
        // the level. A 0.2 s clip fills 40 % of the window and needs an RMS of about 0.016 over
        // its own length to reach 0.01 here.
        const auto out = engine->Render(engine->OutputSampleRate() / 2);
        EXPECT_GT(Rms(out), 0.01f) << name;
        // One source serves all the clips. A clip of a second or more, such as LevelUp, is still
        // sounding after the half second, so it is stopped and 512 frames are drawn and dropped
        // before the next level is measured.
        engine->Stop(source);
        engine->Render(512);
    }
}

class RecipeQuality : public ::testing::TestWithParam<SoundRecipe> {
  protected:
    static constexpr int kRate = 44100;
};

TEST_P(RecipeQuality, IsCleanAndAudible) {
    const ClipRecipe recipe = GetParam().make();
    const std::vector<float> s = Synthesise(recipe, kRate);
    // An empty clip must stop here: the code below divides by the size and reads front and back.
    ASSERT_FALSE(s.empty());
    // Has to come before the peak is taken. A NaN loses the comparison inside std::max, so it
    // would slip past the peak unnoticed.
    ASSERT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
    float peak = 0;
    // Summed in double because the music may last 30 s, about 1.3 million samples at this rate,
    // and a float total would lose the small ones.
    double sum = 0, squares = 0;
    for (const float v : s) {
        peak = std::max(peak, std::fabs(v));
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    const double mean = sum / static_cast<double>(s.size());
    const double rms = std::sqrt(squares / static_cast<double>(s.size()));
    EXPECT_LE(peak, 0.9f);
    EXPECT_GE(peak, 0.3f) << "loud enough to hear";
    // The peak alone can't tell a sound from a click. One sample of 0.9 in an otherwise silent
    // clip of 0.1 s, 4410 samples, has an RMS of about 0.014 and fails.
    EXPECT_GT(rms, 0.02) << "not a lone click";
    EXPECT_LT(std::fabs(mean), 1e-3) << "no DC offset";
    // In a loop the last sample is followed by the first, so the step between them is what
    // matters. A clip that plays once is bounded by silence instead, so each end has to be near
    // zero or it clicks.
    if (recipe.looping) {
        EXPECT_LT(std::fabs(s.back() - s.front()), 0.05f) << "the loop seam does not jump";
    } else {
        EXPECT_LT(std::fabs(s.front()), 1e-3f) << "starts from silence";
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << "ends in silence";
    }
    // Compares exact samples from a second make and synthesis, so noise in a recipe has to be
    // drawn the same way on each run.
    EXPECT_EQ(Synthesise(GetParam().make(), kRate), s) << "the same clip every time";
}

// begin and end come from two separate calls, which is valid only while BuiltInRecipes returns a
// view of the same storage each time.
INSTANTIATE_TEST_SUITE_P(EveryBuiltInClip, RecipeQuality,
                         ::testing::ValuesIn(BuiltInRecipes().begin(), BuiltInRecipes().end()),
                         [](const ::testing::TestParamInfo<SoundRecipe>& info) {
                             // The clip name becomes part of the test name, so it has to be unique
                             // and made of letters, digits and underscores, as GoogleTest
                             // requires.
                             return std::string(info.param.name);
                         });

TEST(BuiltInClips, AreDistinctSounds) {
    // Loudness-normalised spectra would be fairer, but equal samples are the fault to catch:
    // a recipe wired to another's maker, or two makers drawing the same thing.
    std::vector<std::vector<float>> made;
    // The position in made is the position in BuiltInRecipes, which the failure message relies on
    // to name the pair. Half the usual rate is enough for comparing samples and halves the work.
    for (const SoundRecipe& r : BuiltInRecipes()) made.push_back(Synthesise(r.make(), 22050));
    for (std::size_t a = 0; a < made.size(); ++a)
        for (std::size_t b = a + 1; b < made.size(); ++b)
            EXPECT_NE(made[a], made[b])
                << BuiltInRecipes()[a].name << " and " << BuiltInRecipes()[b].name;
}

}  // namespace
