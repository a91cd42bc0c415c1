/*
 * Checks the easing curves against a table of known midpoint values and against rules they share:
 * exact ends, clamping outside 0 to 1, no jump near the ends, and Out as the mirror of In. The
 * table drives the parameterised tests, and a separate test makes sure that no curve is absent
 * from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/tween/Ease.h"

using namespace sup;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

// Closed forms of the Penner curves at the midpoint.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f},
    {Ease::InElastic, -0.015625f},
    {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 0.234375f},
    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, ExactAtEndsAndKnownAtMidpoint) {
    const EaseCase c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    // Back and elastic curves leave the range 0 to 1 on the way, so only progress is clamped, not
    // the result.
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    // Outside [0, 1] progress is held at the ends.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
}

// The tolerance is far wider than the step because circular curves are steep at one end: OutCirc
// at 0.00001 is already about 0.0045.
TEST_P(EaseTable, IsContinuousNearTheEnds) {
    const Ease ease = GetParam().ease;
    EXPECT_NEAR(Evaluate(ease, 1e-5f), 0.0f, 0.01f);
    EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-5f), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(ToString(info.param.ease)); });

// The set drops duplicates, so a curve listed twice cannot hide one that was left out.
TEST(Ease, TableCoversEveryEase) {
    std::set<int> seen;
    for (const EaseCase& c : kCases) seen.insert(static_cast<int>(c.ease));
    EXPECT_EQ(static_cast<int>(seen.size()), kEaseCount);
}

// For example OutQuad at 0.1 is 0.19, which is 1 minus InQuad at 0.9, or 1 - 0.81.
TEST(Ease, OutIsInMirrored) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic},
        {Ease::InSine, Ease::OutSine},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce}, {Ease::InElastic, Ease::OutElastic},
    };
    for (const auto& [in, out] : pairs) {
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f)
                << ToString(out) << " at " << t;
        }
    }
}

// Every ordered comparison with NaN is false, so a range check alone may let it through; the
// result must still be a usable number.
TEST(Ease, NanProgressReadsAsStart) {
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

}  // namespace
