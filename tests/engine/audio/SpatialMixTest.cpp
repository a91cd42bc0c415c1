// The spatial arithmetic on its own: rolloff, blend, listener space and narrowed panning.
#include <gtest/gtest.h>

#include "engine/audio/SpatialMix.h"
#include "support/CaseName.h"

using namespace sup;

namespace {

// Checks the spatial functions with plain numbers, with no engine or device involved. The cases
// follow a sound's way into the mix: how loud it is at a distance, how far the blend applies that,
// where it lies as the listener faces, and how far to the side it is panned.
struct RolloffCase {
    float distance, min, max, expected;
};

class LinearRolloffTest : public ::testing::TestWithParam<RolloffCase> {};

// Between the two distances the gain is (max - distance) / (max - min): at 2 in 1..5 that is 3 / 4
// = 0.75.
TEST_P(LinearRolloffTest, FullInsideMinLinearToZeroAtMax) {
    const RolloffCase c = GetParam();
    EXPECT_NEAR(spatial::LinearRolloff(c.distance, c.min, c.max), c.expected, 1e-5f)
        << "distance " << c.distance << " in " << c.min << ".." << c.max;
}

// Includes both limits exactly, a distance far past the maximum, which must stay at 0 rather than
// go negative, and a minimum of 0.
INSTANTIATE_TEST_SUITE_P(Distances, LinearRolloffTest,
                         ::testing::Values(RolloffCase{0, 1, 5, 1}, RolloffCase{1, 1, 5, 1},
                                           RolloffCase{2, 1, 5, 0.75f}, RolloffCase{3, 1, 5, 0.5f},
                                           RolloffCase{4.5f, 1, 5, 0.125f}, RolloffCase{5, 1, 5, 0},
                                           RolloffCase{50, 1, 5, 0}, RolloffCase{5, 0, 10, 0.5f}),
                         [](const auto& info) {
                             const RolloffCase& c = info.param;
                             // Test names cannot contain a decimal point, so distances such as 4.5
                             // need converting first.
                             return "At" + test::CaseName(c.distance) + "In" +
                                    test::CaseName(c.min) + "To" + test::CaseName(c.max);
                         });

TEST(BlendedGain, LerpsBetweenFullAndAttenuated) {
    EXPECT_FLOAT_EQ(spatial::BlendedGain(0.8f, 0.25f, 0), 0.8f);
    EXPECT_FLOAT_EQ(spatial::BlendedGain(0.8f, 0.25f, 1), 0.2f);
    // Halfway between 1 and 0.25 is 0.625, which times the volume of 0.8 gives 0.5.
    EXPECT_FLOAT_EQ(spatial::BlendedGain(0.8f, 0.25f, 0.5f), 0.8f * 0.625f);
    // Unclamped, a blend of 2 would carry on past the attenuated gain to -1.
    EXPECT_FLOAT_EQ(spatial::BlendedGain(1, 0, 2), 0) << "blend is clamped to 1";
}

TEST(ListenerSpace, TurnedListenerSeesTheWorldTurned) {
    // Facing +X (yaw 90): +X is ahead, +Z is to the left, -Z to the right.
    const Quat yaw90 = Quat::Euler(0, 90, 0);
    // A listener away from the origin, so that forgetting to subtract its position would show.
    const Vec3 p{1, 2, 3};
    const Vec3 ahead = spatial::ToListenerSpace(p + Vec3{4, 0, 0}, p, yaw90);
    EXPECT_NEAR(ahead.x, 0, 1e-5f);
    EXPECT_NEAR(ahead.z, 4, 1e-5f);
    const Vec3 right = spatial::ToListenerSpace(p + Vec3{0, 0, -2}, p, yaw90);
    EXPECT_NEAR(right.x, 2, 1e-5f);
    EXPECT_NEAR(right.z, 0, 1e-5f);
    EXPECT_EQ(spatial::ToOpenAl({1, 2, 3}), (Vec3{1, 2, -3})) << "OpenAL looks down -Z";
}

TEST(NarrowedDirection, KeepsUnitLengthAndSideAndScalesTheLateralPart) {
    const Vec3 rightBack = Vec3{1, 0, -1}.Normalized();
    for (const float blend : {0.0f, 0.3f, 0.5f, 1.0f}) {
        const Vec3 d = spatial::NarrowedDirection(rightBack, blend);
        EXPECT_NEAR(d.Length(), 1, 1e-5f) << blend;
        // The side part shrinks in proportion: 0.707 becomes 0.354 at blend 0.5, and z grows to
        // about -0.935 to keep the length at 1.
        EXPECT_NEAR(d.x, rightBack.x * blend, 1e-5f) << blend;
        EXPECT_LT(d.z, 0) << "a source behind stays behind at blend " << blend;
    }
    // Here z is 0, so there is no front or back to keep, and with x narrowed away the direction
    // has to be chosen: it is the front.
    const Vec3 centred = spatial::NarrowedDirection(Vec3{1, 0, 0}, 0);
    EXPECT_NEAR(centred.z, 1, 1e-5f) << "a source straight to the side centres in front";
}

}  // namespace
