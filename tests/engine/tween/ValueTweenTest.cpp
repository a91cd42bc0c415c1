/*
 * Checks tweens of single values: interpolation for each value type, delays, relative and explicit
 * starts, pausing, restarting and the handling of bad input. Each test gives the manager a getter
 * and a setter over a local, advances time by fixed frames, and reads the local and the returned
 * handle. The getter supplies the start value when the tween begins, not when it is created, and
 * several tests rest on that. Midpoints are compared with a tolerance, but end values mostly
 * exactly, because a finished tween must land on its target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"

using namespace sup;
using sup::test::ExpectNear;
using sup::test::TweenFixture;

namespace {

class ValueTween : public TweenFixture {};

TEST_F(ValueTween, FloatReachesEndWithDefaultOutQuad) {
    float v = 2.0f;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 6.0f, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(v, 2.0f + 4.0f * 0.75f, 1e-5f);  // OutQuad(0.5) = 0.75
    EXPECT_TRUE(t.IsActive());
    Run(0.5f);
    EXPECT_EQ(v, 6.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // A completed tween must also leave the manager's count, or finished tweens would pile up.
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTween, ManagerDefaultEaseAppliesToNewTweens) {
    // Set before the tween is created. Linear gives 8 * 0.25 = 2, where the usual OutQuad would
    // give 3.5.
    tweens.SetDefaultEase(Ease::Linear);
    float v = 0;
    tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 8.0f, 1.0f);
    Run(0.25f);
    EXPECT_NEAR(v, 2.0f, 1e-5f);
}

// Every value type at its start, midpoint (Linear) and end.
TEST_F(ValueTween, EachValueTypeInterpolatesLinearly) {
    Vec2 v2{0, 0};
    Vec3 v3{1, 1, 1};
    Color c = Color::Black();
    int n = 0;
    Quat q = Quat::Identity();
    tweens.To<Vec2>([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{4, -2}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To<Vec3>([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{3, 5, -1}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    tweens.To<int>([&] { return n; }, [&](int x) { n = x; }, 9, 1.0f).SetEase(Ease::Linear);
    tweens
        .To<Quat>([&] { return q; }, [&](Quat x) { q = x; }, Quat::AngleAxis(90, Vec3::Up()), 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(v2, (Vec2{2, -1}));
    ExpectNear(v3, {2, 3, 0});
    EXPECT_NEAR(c.r, 0.5f, 1e-6f);
    EXPECT_NEAR(c.g, 0.25f, 1e-6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
    EXPECT_EQ(n, 5);  // 4.5 rounds away from zero
    // Half of the 90 degree turn, measured as an angle so that the test does not depend on
    // quaternion components.
    EXPECT_NEAR(Angle(q, Quat::Identity()), 45.0f, 0.01f);
    Run(0.5f);
    EXPECT_EQ(v2, (Vec2{4, -2}));
    EXPECT_EQ(v3, (Vec3{3, 5, -1}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(n, 9);
    EXPECT_EQ(q, Quat::AngleAxis(90, Vec3::Up()));
}

TEST_F(ValueTween, CounterReportsEachIntegerOnce) {
    std::vector<int> seen;
    tweens.Counter(0, 100, 4.0f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // Each integer lasts about four frames of 0.01 s, so the setter must be called only when the
    // rounded value changes. Otherwise the strictly growing check below would fail on repeats.
    Run(4.0f, 0.01f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GE(seen.size(), 90u);  // 100 steps of 0.04 s over 400 frames: almost all values seen
}

TEST_F(ValueTween, ZeroDurationCompletesAtFirstUpdate) {
    float v = 1;
    int completes = 0;
    tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 7.0f, 0.0f).OnComplete([&] {
        ++completes;
    });
    // No time passes, yet a tween of zero length must write its end value, report once and leave
    // the manager.
    tweens.Update(0.0f, 0.0f);
    EXPECT_EQ(v, 7.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTween, DelayHoldsStartAndCarriesOverflow) {
    float v = 0;
    bool started = false;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.5f)
                 .OnStart([&] { started = true; });
    // Three frames, one short of the end of the delay: neither the start callback nor the value
    // may have moved.
    Run(0.375f);
    EXPECT_FALSE(started);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    Step(0.375f);  // 0.25 s past the delay
    EXPECT_TRUE(started);
    EXPECT_NEAR(v, 2.5f, 1e-5f);
    // Elapsed leaves out the delay: 0.75 s played minus 0.5 s.
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
}

TEST_F(ValueTween, StartValueIsReadWhenTheDelayEnds) {
    float v = 0;
    tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Run(0.25f);
    v = 6.0f;  // moved by someone else during the delay
    // The first part uses up the delay and the second plays half the tween: 6 + (10 - 6) * 0.5 =
    // 8. A start read at creation would give 5.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(v, 8.0f, 1e-5f);
}

TEST_F(ValueTween, RelativeEndIsAnOffset) {
    Vec3 p{1, 2, 3};
    // The end is added to the start, so (1,2,3) becomes (1,12,3). The ease does not matter, as
    // only the end is checked.
    tweens.To<Vec3>([&] { return p; }, [&](Vec3 x) { p = x; }, Vec3{0, 10, 0}, 1.0f).SetRelative();
    Run(1.0f);
    EXPECT_EQ(p, (Vec3{1, 12, 3}));
}

TEST_F(ValueTween, RelativeRotationTurnsFurther) {
    Quat q = Quat::AngleAxis(30, Vec3::Up());
    tweens
        .To<Quat>([&] { return q; }, [&](Quat x) { q = x; }, Quat::AngleAxis(60, Vec3::Up()), 1.0f)
        .SetRelative();
    // The given turn is added to the one already there: 30 + 60 = 90 degrees.
    Run(1.0f);
    EXPECT_NEAR(Angle(q, Quat::AngleAxis(90, Vec3::Up())), 0.0f, 0.05f);
}

TEST_F(ValueTween, FromSetsValueAtOnceAndStartsThere) {
    float alpha = 1.0f;
    // The value already equals the end, so without From there would be nothing to see.
    tweens.To<float>([&] { return alpha; }, [&](float x) { alpha = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .From(0.0f);
    // Checked before any update: From writes through the setter at once, so the old value is not
    // left standing until the first frame.
    EXPECT_EQ(alpha, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 1e-6f);
}

TEST_F(ValueTween, FromOfAnotherTypeIsIgnoredWithAWarning) {
    ScopedLogCapture capture;
    Vec3 p{1, 1, 1};
    tweens.To<Vec3>([&] { return p; }, [&](Vec3 x) { p = x; }, Vec3{2, 2, 2}, 1.0f)
        .From(Color::Red());
    EXPECT_TRUE(capture.Contains("not of the tween's value type"));
    // The refused start must not reach the setter either, so the value stays as it was.
    EXPECT_EQ(p, (Vec3{1, 1, 1}));
}

TEST_F(ValueTween, IgnoreTimeScaleRunsOnRealTime) {
    float paused = 0;
    float real = 0;
    tweens.To<float>([&] { return paused; }, [&](float x) { paused = x; }, 1.0f, 0.8f);
    auto t = tweens.To<float>([&] { return real; }, [&](float x) { real = x; }, 1.0f, 0.8f)
                 .SetIgnoreTimeScale();
    // Ten real frames add up to 1 s for a 0.8 s tween; the spare time keeps float rounding from
    // deciding whether it finishes.
    for (int i = 0; i < 10; ++i) tweens.Update(0.0f, 0.1f);  // time scale 0
    EXPECT_EQ(paused, 0.0f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(ValueTween, PauseHoldsAndPlayResumes) {
    float v = 0;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Longer than the 0.75 s left, so a tween that ignored the pause would have finished by now.
    Run(1.0f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    t.Play();
    Run(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
}

TEST_F(ValueTween, RestartReplaysFromStartValue) {
    float v = 0;
    int starts = 0;
    auto t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnStart([&] { ++starts; });
    Run(0.75f);
    // Restart puts the start value back at once, without waiting for an update, and sets the
    // elapsed time to zero.
    t.Restart();
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    Run(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    // OnStart belongs to the tween and not to a run of it, so a restart does not fire it again.
    EXPECT_EQ(starts, 1);
}

TEST_F(ValueTween, BadDurationIsLoggedAndTreatedAsZero) {
    ScopedLogCapture capture;
    float v = 0;
    // NaN compares false with everything, so a tween that kept it as its duration could not tell
    // when it had ended. Taken as zero, it finishes in the next step.
    tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 3.0f, std::nanf(""));
    EXPECT_TRUE(capture.Contains("duration must be a finite number"));
    Step();
    EXPECT_EQ(v, 3.0f);
}

TEST_F(ValueTween, MissingSetterCreatesNothing) {
    ScopedLogCapture capture;
    float v = 0;
    // Without a setter no tween is made and the handle comes back empty; it must still answer
    // queries and accept chained settings.
    auto t = tweens.To<float>([&] { return v; }, nullptr, 3.0f, 1.0f);
    EXPECT_FALSE(t.IsValid());
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::Linear).SetDelay(1);  // harmless on an empty handle
    EXPECT_TRUE(capture.Contains("needs both a getter and a setter"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ValueTween, ThrowingSetterEndsTheTweenWithAnError) {
    ScopedLogCapture capture;
    bool completed = false;
    auto t = tweens
                 .To<float>([] { return 0.0f; },
                            [](float) { throw std::runtime_error("label destroyed"); }, 1.0f, 1.0f)
                 .OnComplete([&] { completed = true; });
    // The exception must not leave the update. It ends this tween without a completion callback,
    // and its text goes to the log.
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(capture.Contains("label destroyed"));
}

TEST_F(ValueTween, LaterTweenOnTheSameValueWinsAfterOthersEnd) {
    float v = 0;
    auto get = [&] { return v; };
    auto set = [&](float x) { v = x; };
    // Ends after two frames, which takes an entry out of the manager ahead of the two longer
    // tweens.
    tweens.To<float>(get, set, 100.0f, 0.25f);
    auto second = tweens.To<float>(get, set, 1.0f, 2.0f).SetEase(Ease::Linear);
    auto third = tweens.To<float>(get, set, 2.0f, 2.0f).SetEase(Ease::Linear);
    Run(2.0f);
    // The short one ended early; the others must keep their order, so the newest writes last.
    EXPECT_TRUE(third.IsComplete());
    // Both long tweens write in the same last frame, so the later write decides. If removal moved
    // the last entry into the gap, the third tween would run before the second and the value would
    // end at 1.
    EXPECT_EQ(v, 2.0f);
}

}  // namespace
