/*
 * Plays looping tweens for a chosen time and checks the value, the completion state and the number
 * of completion callbacks. A table drives one parameterized test, which builds each row's tween on
 * the fixture's manager, plays it, and plays on if it should have finished. Separate tests cover
 * what the table cannot hold: very long runs, eased yoyo passes, rotations and steps longer than a
 * loop. Tweens write back into locals through captured references, so those locals must outlive
 * the updates.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace sup;
using sup::test::TweenFixture;

namespace {

struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at;        // seconds played (duration 1, linear, 0 -> 10)
    float expected;  // value then
    bool complete;
};

// For example, yoyo at 1.25 s is 0.25 s into the way back, so 10 * (1 - 0.25) = 7.5. Incremental
// at 1.5 s has one full step behind it and half of the next: 10 + 5 = 15.
const LoopCase kCases[] = {
    {"RestartMidSecondLoop", LoopType::Restart, 3, 1.25f, 2.5f, false},
    {"RestartEndsAtEnd", LoopType::Restart, 3, 3.0f, 10.0f, true},
    {"YoyoComesBack", LoopType::Yoyo, 2, 1.25f, 7.5f, false},
    {"YoyoTwoLoopsEndsAtStart", LoopType::Yoyo, 2, 2.0f, 0.0f, true},
    {"YoyoThreeLoopsEndsAtEnd", LoopType::Yoyo, 3, 3.0f, 10.0f, true},
    {"IncrementalStacks", LoopType::Incremental, 3, 1.5f, 15.0f, false},
    {"IncrementalEndsAfterAllSteps", LoopType::Incremental, 3, 3.0f, 30.0f, true},
    {"OneLoopIsOnce", LoopType::Restart, 1, 1.0f, 10.0f, true},
    {"ZeroLoopsIsOnce", LoopType::Restart, 0, 1.0f, 10.0f, true},
    {"InfiniteRestartKeepsGoing", LoopType::Restart, -1, 7.5f, 5.0f, false},
    {"InfiniteYoyoKeepsGoing", LoopType::Yoyo, -1, 7.5f, 5.0f, false},
};

class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValueAndCompletion) {
    const LoopCase c = GetParam();
    float v = 0;
    int completes = 0;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetLoops(c.loops, c.type)
                 .OnComplete([&] { ++completes; });
    // Times in the table are multiples of the 0.125 s default frame, so 1.25 s is exactly ten
    // frames and no row is rounded to another time.
    Run(c.at);
    EXPECT_NEAR(v, c.expected, 1e-4f);
    EXPECT_EQ(t.IsComplete(), c.complete);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !c.complete);
    if (!c.complete) return;
    Run(1.0f);  // completing callbacks never fire twice
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, Loops, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LoopEdges : public TweenFixture {};

TEST_F(LoopEdges, InfiniteLoopsNeverComplete) {
    float v = 0;
    bool completed = false;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { completed = true; });
    // 5000 steps of 0.037 s make 185 s, or about 1850 passes. The step does not divide the 0.1 s
    // pass, so frames land at shifting points within it.
    for (int i = 0; i < 5000; ++i) Step(0.037f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    // Elapsed counts across loops, not within the current pass; the bound sits 5 s below 185 to
    // absorb float summing error.
    EXPECT_GT(t.Elapsed(), 180.0f);
}

TEST_F(LoopEdges, YoyoMirrorsTheEase) {
    float v = 0;
    tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    // An ease started afresh on the way back would give 1 - 0.0625 = 0.9375 instead.
    Run(1.25f);
    // The way back replays the way out in reverse: at 0.25 s into it, InQuad(0.75).
    EXPECT_NEAR(v, 0.5625f, 1e-5f);
}

TEST_F(LoopEdges, IncrementalRotationKeepsTurning) {
    Quat q = Quat::Identity();
    tweens
        .To<Quat>([&] { return q; }, [&](Quat x) { q = x; }, Quat::AngleAxis(60, Vec3::Forward()),
                  1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Two and a half passes of 60 degrees add up to 150.
    Run(2.5f);
    EXPECT_NEAR(Angle(q, Quat::AngleAxis(150, Vec3::Forward())), 0.0f, 0.1f);
}

TEST_F(LoopEdges, ALargeStepCrossesSeveralLoops) {
    float v = 0;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 4.0f, 0.5f)
                 .SetEase(Ease::Linear)
                 .SetLoops(5, LoopType::Restart);
    Step(1.75f);  // three and a half loops at once
    EXPECT_NEAR(v, 2.0f, 1e-5f);
    // Only 0.75 s of the 2.5 s total is left, so the surplus time must be dropped and the value
    // must land exactly on the end.
    Step(10.0f);
    EXPECT_EQ(v, 4.0f);
    EXPECT_TRUE(t.IsComplete());
}

}  // namespace
