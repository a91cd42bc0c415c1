/*
 * Pins down when tween callbacks fire and what they may do to the tweens while an update is
 * running. Most tests create tweens that append to a shared event list, advance time with Step or
 * Run, and compare the list, the value and the handle's state. One step is 0.125 seconds, as a
 * linear one-second tween stands at 0.125 after it. Where a test clears the list midway, it looks
 * only at what the next action adds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace sup;
using sup::test::TweenFixture;
using Events = std::vector<std::string>;

namespace {

class Callbacks : public TweenFixture {
  protected:
    // A linear 0 -> 1 tween over `duration` that records each callback in `events`.
    TweenHandle Recorded(float duration, const std::string& name = "") {
        // The callbacks run after this function has returned, so they capture name by copy.
        return tweens
            .To<float>([this] { return value; }, [this](float x) { value = x; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { events.push_back(name + "start"); })
            .OnUpdate([this, name] { events.push_back(name + "update"); })
            .OnComplete([this, name] { events.push_back(name + "complete"); })
            .OnKill([this, name] { events.push_back(name + "kill"); });
    }
    float value = 0;
};

// The tween is done after two steps of 0.125, and the rest of the half second adds no events. A
// tween that completes also reports kill, last of all.
TEST_F(Callbacks, FireInOrderAndCompletingOnesOnce) {
    Recorded(0.25f);
    Run(0.5f);
    EXPECT_EQ(events, (Events{"start", "update", "update", "complete", "kill"}));
}

// The second step uses up the delay of 0.25 exactly, and the tween starts and updates in that same
// step.
TEST_F(Callbacks, DelayDelaysTheStartCallback) {
    Recorded(0.25f).SetDelay(0.25f);
    Step();
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (Events{"start", "update"}));
}

// Completing by hand skips the loops still to come: one update at the end value, then complete and
// kill.
TEST_F(Callbacks, KillWithCompleteJumpsToEnd) {
    auto t = Recorded(1.0f).SetLoops(3);
    Step();
    events.clear();
    tweens.Kill(t, true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (Events{"update", "complete", "kill"}));
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsActive());
}

// Still inside its delay, the tween has to start before it can jump to the end, so no callback is
// left out.
TEST_F(Callbacks, KillWithCompleteBeforeStartStartsFirst) {
    auto t = Recorded(1.0f).SetDelay(5.0f);
    t.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, (Events{"start", "update", "complete", "kill"}));
}

TEST_F(Callbacks, KillWithoutCompleteLeavesValueAndSkipsComplete) {
    auto t = Recorded(1.0f);
    Run(0.5f);
    events.clear();
    t.Kill();
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_EQ(events, (Events{"kill"}));
    EXPECT_FALSE(t.IsComplete());
    t.Kill(true);  // already gone: nothing more
    EXPECT_EQ(events, (Events{"kill"}));
}

// An endless tween has no final end, so the loop under way decides. At 1.5 seconds the yoyo is in
// its second loop, from 1 back to 0, and ends at 0.
TEST_F(Callbacks, KillCompleteOnInfiniteLoopFinishesTheCurrentLoop) {
    auto t = Recorded(1.0f).SetLoops(-1, LoopType::Yoyo);
    Run(1.5f);  // on the way back
    t.Kill(true);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsComplete());
}

// The handle is declared first so that the callback can capture it by reference. The other tween
// must still get its update in both steps.
TEST_F(Callbacks, TweenKillingItselfInUpdateIsSafe) {
    TweenHandle self;
    int updates = 0;
    self = tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    Recorded(1.0f, "other.");
    Step();
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(events, (Events{"other.start", "other.update", "other.update"}));
}

// The first tween lasts one step and completes before the later one has its turn. The later one
// therefore reports kill without ever having started.
TEST_F(Callbacks, CompleteCallbackKillingEverythingIsSafe) {
    tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.125f).OnComplete([&] {
        tweens.KillAll();
    });
    auto later = Recorded(1.0f);
    Step();
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(events, (Events{"kill"}));  // killed before its turn in this update
}

// The child exists as soon as the callback returns but is not advanced in the update that created
// it; the one active tween counted is the child.
TEST_F(Callbacks, TweensCreatedInCallbacksStartNextUpdate) {
    TweenHandle child;
    tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.125f).OnComplete([&] {
        child = Recorded(0.25f, "child.");
    });
    Step();
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Step();
    EXPECT_EQ(events, (Events{"child.start", "child.update"}));
}

// The zero-length tween completes in the first step and adds 200 tweens while the manager is still
// updating. They need two more steps, which fit in the half second. The vector is never resized,
// so the captured references stay valid.
TEST_F(Callbacks, ManyTweensCreatedDuringUpdateAllRun) {
    std::vector<float> values(200, 0.0f);
    tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f).OnComplete([&] {
        for (float& v : values) {
            tweens.To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.25f);
        }
    });
    Run(0.5f);
    for (float v : values) EXPECT_EQ(v, 1.0f);
}

TEST_F(Callbacks, CallbackReplacingItselfIsSafe) {
    TweenHandle t;
    int first = 0;
    int second = 0;
    t = tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnUpdate([&] {
        // Counted before the replacement, since OnUpdate swaps out the very callback that is
        // running.
        ++first;
        t.OnUpdate([&] { ++second; });
    });
    Step();
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The target of a tween disappearing, by its two kinds of liveness check.
TEST_F(Callbacks, KillAllCompletingASelfRestartingPulseEnds) {
    float scale = 1;
    // Captured by reference, so pulse can hand itself on as the completion callback of the tween
    // it starts.
    std::function<void()> pulse = [&] {
        tweens.To<float>([&] { return scale; }, [&](float x) { scale = x; }, 1.2f, 0.25f)
            .OnComplete(pulse);
    };
    pulse();
    Step();
    tweens.KillAll(true);  // the completion starts the next pulse, which is left running
    EXPECT_EQ(scale, 1.2f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

// Losing the target ends a tween without even the kill callback, and it does not count as
// complete. The link must not keep the target alive, or reset would change nothing.
TEST_F(Callbacks, TargetGoneEndsQuietly) {
    auto target = std::make_shared<int>(0);
    bool alive = true;
    auto byToken = Recorded(1.0f, "token.").SetLink(target);
    auto byCheck = Recorded(1.0f, "check.").SetAliveCheck([&] { return alive; });
    Step();
    events.clear();
    target.reset();
    alive = false;
    Step();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(byToken.IsActive());
    EXPECT_FALSE(byCheck.IsActive());
    EXPECT_FALSE(byToken.IsComplete());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Both calls return how many tweens they ended. By the last line only d, with id 8, is left, so id
// 0 matches nothing.
TEST_F(Callbacks, KillByIdAndByLinkTouchOnlyMatches) {
    auto token = std::make_shared<int>(0);
    auto a = Recorded(1.0f, "a.").SetId(7);
    auto b = Recorded(1.0f, "b.").SetId(7);
    auto c = Recorded(1.0f, "c.").SetLink(token);
    auto d = Recorded(1.0f, "d.").SetId(8);
    EXPECT_EQ(tweens.KillById(7), 2);
    EXPECT_EQ(tweens.KillByLink(token, true), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsComplete());
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_EQ(tweens.KillById(0), 0);
}

// Once the manager is gone the handle reads as inactive but still reports the half second it had
// run. Calls that would change the tween do nothing.
TEST_F(Callbacks, HandleOutlivesItsManager) {
    TweenHandle t;
    {
        TweenManager local;
        t = local.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
        local.Update(0.5f, 0.5f);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);
    t.SetEase(Ease::InBack).Kill(true);  // ignored, no crash
    t.Restart();
}

TEST_F(Callbacks, QueriesAfterTheEndKeepTheFinalState) {
    auto t = Recorded(0.5f);
    Run(1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);
    EXPECT_EQ(t.Duration(), 0.5f);
}

// Many ends at once make the store close its holes; every handle must still reach its tween.
TEST_F(Callbacks, HandlesFollowTheirTweensWhenStorageCompacts) {
    std::vector<float> v(100, 0.0f);
    std::vector<TweenHandle> handles;
    for (float& x : v) {
        handles.push_back(tweens.To<float>([&x] { return x; }, [&x](float y) { x = y; }, 1.0f, 1.0f)
                              .SetEase(Ease::Linear));
    }
    Step();
    // Every second tween goes, leaving 50 of 100. After the next step indexes 1, 5, 9 and so on
    // are completed through their handles, while 3, 7, 11 and so on stand at two steps, 0.25. A
    // handle that reached the wrong tween would upset this pattern.
    for (std::size_t i = 0; i < handles.size(); i += 2) handles[i].Kill();
    Step();  // compaction happens at the end of this update's work
    EXPECT_EQ(tweens.ActiveCount(), 50u);
    for (std::size_t i = 1; i < handles.size(); i += 4) handles[i].Kill(true);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_NEAR(v[i], 0.125f, 1e-6f) << i;  // killed after one step
        } else if (i % 4 == 1) {
            EXPECT_EQ(v[i], 1.0f) << i;  // completed by its own handle
            EXPECT_TRUE(handles[i].IsComplete());
        } else {
            EXPECT_NEAR(v[i], 0.25f, 1e-6f) << i;
            EXPECT_TRUE(handles[i].IsActive());
        }
    }
}

}  // namespace
