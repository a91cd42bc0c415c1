// How loud sources come out of the mix by spatial blend, distance, volume and direction,
// measured on the Capture device.
#include "engine/audio/AudioTestSupport.h"
#include "support/CaseName.h"

using namespace sup;
using namespace sup::test;

namespace {

class AudioLevels : public CaptureTest {};

TEST_F(AudioLevels, PlainTwoDimensionalSourceIsEqualNearAndFarAndCentred) {
    const auto near = Measure(0, {0, 0, 0.5f});
    const auto far = Measure(0, {0, 0, 400});
    const auto side = Measure(0, {30, 0, 0});
    // Checked first because the next line divides by this level; two silent recordings would prove
    // nothing.
    ASSERT_GT(Rms(near), 0.05f);
    EXPECT_NEAR(Rms(far) / Rms(near), 1, 0.01f);
    EXPECT_NEAR(Rms(side, Channel::Left), Rms(side, Channel::Right), 1e-3f)
        << "a 2D source is not panned";
}

struct DistanceCase {
    // 0 is plain 2D, which ignores distance, and 1 is fully 3D.
    float blend;
    float distance;
    float expectedRatio;  // against the same blend inside min distance (min 1, max 5)
};

class DistanceLevels : public CaptureTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceLevels, FollowTheBlendedLinearRolloff) {
    const DistanceCase c = GetParam();
    // The reference is taken at 0.5, inside the minimum distance, with the same blend, so the
    // ratio shows only the loss by distance and not the device's overall level.
    const float full = Rms(Measure(c.blend, {0, 0, 0.5f}));
    ASSERT_GT(full, 0.05f);
    const float level = Rms(Measure(c.blend, {0, 0, c.distance}));
    EXPECT_NEAR(level / full, c.expectedRatio, 0.02f)
        << "blend " << c.blend << " at " << c.distance;
}

// The ratios follow (1 - blend) + blend * rolloff, where the rolloff falls from 1 at distance 1 to
// 0 at distance 5. Blend 0.75 at distance 3 gives 0.25 + 0.75 * 0.5 = 0.625. Beyond 5 only the 2D
// share is left, so blend 0.25 at 9 gives 0.75.
INSTANTIATE_TEST_SUITE_P(
    BlendsAndDistances, DistanceLevels,
    ::testing::Values(DistanceCase{1, 1, 1}, DistanceCase{1, 2, 0.75f}, DistanceCase{1, 3, 0.5f},
                      DistanceCase{1, 4, 0.25f}, DistanceCase{1, 5, 0}, DistanceCase{1, 9, 0},
                      DistanceCase{0.5f, 3, 0.75f}, DistanceCase{0.5f, 9, 0.5f},
                      DistanceCase{0.25f, 9, 0.75f}, DistanceCase{0.75f, 3, 0.625f}),
    [](const auto& info) {
        // Each pair of blend and distance occurs once, which keeps the generated names unique.
        return "Blend" + test::CaseName(info.param.blend) + "At" +
               test::CaseName(info.param.distance);
    });

TEST_F(AudioLevels, HalfBlendLiesBetweenTwoAndThreeDimensions) {
    const Vec3 middle{0, 0, 3};
    const float flat = Rms(Measure(0, middle));
    const float half = Rms(Measure(0.5f, middle));
    const float full = Rms(Measure(1, middle));
    EXPECT_LT(full, half);
    EXPECT_LT(half, flat);
}

TEST_F(AudioLevels, VolumeScalesTheOutput) {
    const float one = Rms(Measure(0, {}, 1));
    // Volume is a linear factor on the output, so 0.25 gives a quarter of the level and 0 gives
    // silence.
    for (const float volume : {0.0f, 0.25f, 0.5f})
        EXPECT_NEAR(Rms(Measure(0, {}, volume)) / one, volume, 0.01f) << volume;
}

TEST_F(AudioLevels, ThreeDimensionalSourcesPanByDirectionAndListenerTurn) {
    // At 0.5 the source is inside the minimum distance, so rolloff takes nothing away and only
    // panning separates the two channels.
    const auto right = Measure(1, {0.5f, 0, 0});
    EXPECT_GT(Rms(right, Channel::Right), 3 * Rms(right, Channel::Left));
    const auto halfRight = Measure(0.5f, {0.5f, 0, 0});
    EXPECT_GT(Rms(halfRight, Channel::Right), Rms(halfRight, Channel::Left));
    EXPECT_GT(Rms(halfRight, Channel::Left), Rms(right, Channel::Left))
        << "a half-spatial source pans less than a fully 3D one";

    // Turned to face +X, a source at +Z is on the listener's left.
    engine->SetListener({}, Quat::Euler(0, 90, 0));
    const auto left = Measure(1, {0, 0, 0.5f});
    EXPECT_GT(Rms(left, Channel::Left), 3 * Rms(left, Channel::Right));
}

TEST_F(AudioLevels, MovingTheListenerChangesPartlySpatialSourcesToo) {
    const SourceId s = LoopingTone(0.5f, {0, 0, 3});
    const float before = Rms(Settled());
    engine->SetListener({0, 0, 2.5f}, Quat::Identity());  // now inside min distance
    const float after = Rms(Settled());
    // At distance 3 with blend 0.5 the level is 0.5 + 0.5 * 0.5 = 0.75. After the move the
    // listener is 0.5 away and hears the full level, hence the ratio.
    EXPECT_NEAR(before / after, 0.75f, 0.02f);
    engine->DestroySource(s);
}

TEST_F(AudioLevels, DisabledListenerHearsNothing) {
    // A 2D source ignores where the listener is, so only the disabled listener can explain the
    // silence.
    const SourceId s = LoopingTone(0, {});
    engine->SetListenerEnabled(false);
    EXPECT_LT(Rms(Settled()), 1e-4f);
    engine->SetListenerEnabled(true);
    // The source was not played again, so it must have stayed active while nothing was heard.
    EXPECT_GT(Rms(Settled()), 0.05f);
    engine->DestroySource(s);
}

}  // namespace
