/*
 * Plays sequences of tweens and checks the order of events, the timing of children and how they
 * end. Most tests build linear legs that write to numbered slots and log their start and
 * completion, then advance the shared manager and compare slots and log with the expected
 * timeline. Once placed, a leg takes its time from the sequence, so looping, easing, delaying,
 * pausing or killing the sequence acts on its children. The timeline must be put together before
 * its first update, as later additions are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"

using namespace sup;
using sup::test::TweenFixture;
using Events = std::vector<std::string>;

namespace {

class Sequences : public TweenFixture {
  protected:
    // A linear tween of values[slot] to `to` that records its start and completion.
    TweenHandle Leg(int slot, float to, float duration) {
        // Captured by value below, because the callbacks run long after this function has
        // returned.
        const std::string name = "t" + std::to_string(slot);
        return tweens
            .To<float>([this, slot] { return values[slot]; },
                       [this, slot](float x) { values[slot] = x; }, to, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { events.push_back(name + ".start"); })
            .OnComplete([this, name] { events.push_back(name + ".complete"); });
    }
    float values[4] = {0, 0, 0, 0};
};

TEST_F(Sequences, AppendPlaysOneAfterAnother) {
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 1.0f)).Append(Leg(1, 1, 0.5f));
    seq.OnComplete([&] { events.push_back("seq.complete"); });
    Run(0.5f);
    EXPECT_NEAR(values[0], 0.5f, 1e-6f);
    EXPECT_EQ(values[1], 0.0f);
    EXPECT_EQ(events, (Events{"t0.start"}));
    // Now at 1.25 s: the first leg ended at 1 s, and the second is 0.25 s into its 0.5 s.
    Run(0.75f);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_NEAR(values[1], 0.5f, 1e-6f);
    Run(0.25f);
    EXPECT_EQ(values[1], 1.0f);
    // The order matters as much as the content: a leg must report completion before the next one
    // starts, and the sequence reports last.
    EXPECT_EQ(events,
              (Events{"t0.start", "t0.complete", "t1.start", "t1.complete", "seq.complete"}));
    EXPECT_EQ(seq.Duration(), 1.5f);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, JoinAndInsertPlaceAlongside) {
    auto seq = tweens.Sequence();
    // Join shares the start of the leg appended before it, here 0, while Insert takes a time on
    // the timeline. The inserted leg ends at 0.75 + 1 = 1.75 s and so sets the duration.
    seq.Append(Leg(0, 1, 1.0f)).Join(Leg(1, 1, 0.5f)).Insert(0.75f, Leg(2, 1, 1.0f));
    Run(0.25f);
    EXPECT_NEAR(values[0], 0.25f, 1e-6f);
    EXPECT_NEAR(values[1], 0.5f, 1e-6f);
    EXPECT_EQ(values[2], 0.0f);
    Run(0.75f);
    EXPECT_NEAR(values[2], 0.25f, 1e-6f);
    EXPECT_EQ(seq.Duration(), 1.75f);
}

TEST_F(Sequences, IntervalsAndCallbacksKeepTheirTimes) {
    auto seq = tweens.Sequence();
    // The timeline is at0 at 0, the leg from 0 to 0.5, a gap up to 1, then at1. The inserted
    // callback goes to 0.25 s although it is added last.
    seq.AppendCallback([&] { events.push_back("at0"); })
        .Append(Leg(0, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("at1"); })
        .InsertCallback(0.25f, [&] { events.push_back("at0.25"); });
    // An update of no time must still fire what sits at time 0.
    tweens.Update(0, 0);
    EXPECT_EQ(events, (Events{"at0", "t0.start"}));
    Run(0.25f);
    EXPECT_EQ(events.back(), "at0.25");
    // Reaches 0.875 s, one frame short of 1, so the interval must still hold back at1.
    Run(0.625f);
    EXPECT_EQ(events.back(), "t0.complete");
    Step();
    EXPECT_EQ(events.back(), "at1");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsReplayChildrenAndCallbacks) {
    int calls = 0;
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 1.0f)).AppendCallback([&] { ++calls; });
    seq.SetLoops(3);
    // A quarter into the second pass: the leg has gone back to 0 and climbed to 0.25, and the
    // callback at the end of the pass has run once.
    Run(1.25f);
    EXPECT_NEAR(values[0], 0.25f, 1e-6f);
    EXPECT_EQ(calls, 1);
    Run(1.75f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_TRUE(seq.IsComplete());
    // Started once; completed once per pass of the sequence.
    EXPECT_EQ(std::count(events.begin(), events.end(), "t0.start"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "t0.complete"), 3);
}

TEST_F(Sequences, YoyoTwoLoopsEndsAtTheStart) {
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 0.5f)).Append(Leg(1, 2, 0.5f));
    seq.SetLoops(2, LoopType::Yoyo);
    // One pass lasts 1 s, so 1.25 s stands at 0.75 on the timeline, halfway through the leg from 0
    // to 2. The first leg, not yet reached again, must hold its end value.
    Run(1.25f);  // on the way back, inside the second leg
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_NEAR(values[1], 1.0f, 1e-6f);
    Run(0.75f);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_EQ(values[1], 0.0f);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, EaseShapesTheWholeTimeline) {
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 1.0f));
    seq.SetEase(Ease::InQuad);
    // InQuad(0.5) = 0.25 moves the playhead to 0.25 s, and the linear child shows that position
    // directly.
    Run(0.5f);
    EXPECT_NEAR(values[0], 0.25f, 1e-6f);
}

TEST_F(Sequences, DelayAndIgnoreTimeScaleApplyToTheSequence) {
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 0.5f));
    seq.SetDelay(0.5f).SetIgnoreTimeScale();
    // Six real frames make 0.75 s with scaled time at rest. After the 0.5 s delay, 0.25 s is left,
    // which is half of the leg.
    for (int i = 0; i < 6; ++i) tweens.Update(0.0f, 0.125f);
    EXPECT_NEAR(values[0], 0.5f, 1e-6f);
}

TEST_F(Sequences, ChildrenAreDrivenOnlyByTheirSequence) {
    auto seq = tweens.Sequence();
    auto child = Leg(0, 1, 1.0f);
    seq.Append(child);
    seq.Pause();
    Run(1.0f);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_TRUE(child.IsActive());
    // The manager counts the child as well as the sequence, even though the child is not updated
    // on its own.
    EXPECT_EQ(tweens.ActiveCount(), 2u);
}

TEST_F(Sequences, PopReadsEachLegsStartWhenItBegins) {
    float scale = 1.0f;
    auto get = [&] { return scale; };
    auto set = [&](float x) { scale = x; };
    auto seq = tweens.Sequence();
    seq.Append(tweens.To<float>(get, set, 1.2f, 0.25f).SetEase(Ease::OutQuad))
        .Append(tweens.To<float>(get, set, 1.0f, 0.25f).SetEase(Ease::InQuad));
    Run(0.25f);
    EXPECT_NEAR(scale, 1.2f, 1e-6f);
    Run(0.125f);
    // The second leg must start from 1.2, where the first one left the value; InQuad(0.5) = 0.25
    // then gives 1.15. Had it read its start when created, it would go from 1 to 1 and not move.
    EXPECT_NEAR(scale, 1.2f - 0.2f * 0.25f, 1e-6f);
    Run(0.125f);
    EXPECT_EQ(scale, 1.0f);
}

TEST_F(Sequences, KillEndsChildrenQuietly) {
    auto seq = tweens.Sequence();
    auto child = Leg(0, 1, 1.0f);
    seq.Append(child).Append(Leg(1, 1, 1.0f));
    Run(0.5f);
    // Drops the start already logged, so whatever is found later can only come from the kill.
    events.clear();
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Sequences, KillWithCompleteFinishesEveryChild) {
    auto seq = tweens.Sequence();
    seq.Append(Leg(0, 1, 1.0f)).Append(Leg(1, 3, 1.0f));
    seq.OnComplete([&] { events.push_back("seq.complete"); });
    Step();
    // The second leg has not begun yet, so completing must start it first and then finish it, in
    // timeline order, before the sequence reports.
    seq.Kill(true);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1], 3.0f);
    EXPECT_EQ(events,
              (Events{"t0.start", "t0.complete", "t1.start", "t1.complete", "seq.complete"}));
}

TEST_F(Sequences, NestedSequencePlaysInPlace) {
    auto inner = tweens.Sequence();
    inner.Append(Leg(1, 1, 0.5f)).Append(Leg(2, 1, 0.5f));
    auto outer = tweens.Sequence();
    outer.Append(Leg(0, 1, 0.5f)).Append(inner);
    // The inner sequence begins at 0.5 s, so at 1.25 s it is 0.75 s in, halfway through its second
    // leg.
    Run(1.25f);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_NEAR(values[2], 0.5f, 1e-6f);
    EXPECT_EQ(outer.Duration(), 1.5f);
}

TEST_F(Sequences, TargetGoneInsideEndsOnlyThatTween) {
    auto token = std::make_shared<int>(0);
    auto seq = tweens.Sequence();
    auto gone = Leg(0, 1, 1.0f).SetLink(token);
    seq.Append(gone).Join(Leg(1, 1, 1.0f));
    Run(0.25f);
    // Lets go of the linked object while both legs play. The linked leg must stop at its last
    // value, 0.25, without holding up its neighbour or the sequence.
    token.reset();
    Run(0.75f);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_NEAR(values[0], 0.25f, 1e-6f);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(Sequences, MisuseIsRefusedWithWarnings) {
    ScopedLogCapture capture;
    auto seq = tweens.Sequence();
    auto leg = Leg(0, 1, 1.0f);
    seq.Append(leg);
    auto other = tweens.Sequence();
    other.Append(leg);  // already placed
    EXPECT_TRUE(capture.Contains("one sequence only"));
    // Self-nesting is tried directly and then in a ring: once other holds seq, appending other to
    // seq would close the circle.
    seq.Append(seq);
    other.Append(seq);
    seq.Append(other);
    EXPECT_TRUE(capture.Contains("inside itself"));
    // The first update starts the timeline, which fixes its contents.
    Step();
    seq.Append(Leg(1, 1, 1.0f));
    EXPECT_TRUE(capture.Contains("once it has started"));
    seq.Append(TweenHandle{});
    EXPECT_TRUE(capture.Contains("empty tween handle"));
}

TEST_F(Sequences, InfiniteChildLoopsOnce) {
    ScopedLogCapture capture;
    auto seq = tweens.Sequence();
    // A child without an end would leave the next leg no start time, so it is cut to one pass: 0.5
    // + 0.5 = 1 s in total.
    seq.Append(Leg(0, 1, 0.5f).SetLoops(-1)).Append(Leg(1, 1, 0.5f));
    EXPECT_TRUE(capture.Contains("loops forever"));
    Run(1.0f);
    EXPECT_TRUE(seq.IsComplete());
}

}  // namespace
