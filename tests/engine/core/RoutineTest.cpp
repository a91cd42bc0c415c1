/*
 * Exercises coroutines and delayed calls owned by a component. Each routine of the runner waits in
 * one particular way and appends an event when it resumes, often with the frame number, so the
 * tests can step an exact number of frames and compare. A step is 1/60 s, which turns waits into
 * frame counts: 0.5 s is 30 frames. The later tests cover what ends a routine early: a stop by
 * handle, a stop of all, or the owner becoming inactive or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/Steps.h"

using namespace sup;

namespace {

// The routines are member functions and use the runner's fields after each wait, so they depend on
// being stopped before their owner goes away.
class Runner : public Component {
public:
    std::vector<std::string> events;
    bool flag = false;

    Routine Scaled(float seconds) {
        co_await WaitSeconds(seconds);
        events.push_back("scaled@" + std::to_string(time().frameCount));
    }
    Routine Real(float seconds) {
        co_await WaitRealSeconds(seconds);
        events.push_back("real@" + std::to_string(time().frameCount));
    }
    Routine Frames() {
        events.push_back("begin");
        co_await NextFrame{};
        events.push_back("next");
        co_await EndOfFrame{};
        events.push_back("end");
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        events.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        events.push_back("while");
    }
    // Starts the child on the same component and then waits on its handle, so the child's event
    // has to come before "parent".
    Routine Parent() {
        auto child = StartRoutine(Scaled(0.5f));
        co_await WaitForRoutine{child};
        events.push_back("parent");
    }
    // Has no end of its own; the tests use it to show that a stop from outside really takes hold.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            events.push_back("tick");
        }
    }
    Routine StopsItself() {
        co_await NextFrame{};
        StopAllRoutines();
        events.push_back("after stop");  // still runs to the next wait
        co_await NextFrame{};
        events.push_back("never");
    }
};

struct RoutineFixture : ::testing::Test {
    World world;
    // Initialised from world, so it has to be declared after it.
    Runner& runner = world.CreateObject("runner").AddComponent<Runner>();
    void Frames(int n) { test::StepFrames(world, n); }
};

}  // namespace

TEST_F(RoutineFixture, ScaledWaitsFreezeWhilePausedButRealWaitsRun) {
    world.SetTimeScale(0);
    runner.StartRoutine(runner.Scaled(1.0f));
    runner.StartRoutine(runner.Real(1.0f));
    Frames(120);
    // The real wait of 1 s ends on frame 60 although the time scale is 0; the scaled one has made
    // no progress after 120 frames.
    EXPECT_EQ(runner.events, (std::vector<std::string>{"real@60"}));
    world.SetTimeScale(1);
    Frames(61);
    ASSERT_EQ(runner.events.size(), 2u);
    // Frames are counted during the pause too, so 60 running frames after the 120 paused ones give
    // 180.
    EXPECT_EQ(runner.events[1], "scaled@180");
}

TEST_F(RoutineFixture, FrameWaitsResumeInTheirPhase) {
    runner.StartRoutine(runner.Frames());
    EXPECT_EQ(runner.events, (std::vector<std::string>{"begin"})) << "runs at once to its first wait";
    Frames(1);
    // One frame is enough for both waits: the first resumes within the frame and the second at the
    // end of that same frame.
    EXPECT_EQ(runner.events, (std::vector<std::string>{"begin", "next", "end"}));
}

TEST_F(RoutineFixture, WaitUntilAndWhileFollowThePredicate) {
    runner.StartRoutine(runner.Until());
    Frames(5);
    EXPECT_TRUE(runner.events.empty());
    runner.flag = true;
    Frames(5);
    // The second wait holds as long as the flag is true, so "while" must not show up yet.
    EXPECT_EQ(runner.events, (std::vector<std::string>{"until"}));
    runner.flag = false;
    Frames(1);
    EXPECT_EQ(runner.events, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineFixture, ParentWaitsForChild) {
    runner.StartRoutine(runner.Parent());
    // 29 frames are one short of the child's 0.5 s; three more pass it and leave the parent time
    // to resume.
    Frames(29);
    EXPECT_TRUE(runner.events.empty());
    Frames(3);
    ASSERT_EQ(runner.events.size(), 2u);
    EXPECT_EQ(runner.events[1], "parent");
}

TEST_F(RoutineFixture, StopOneStopAllAndSelfStop) {
    auto a = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Scaled(0.1f));
    Frames(2);
    runner.StopRoutine(a);
    // Stopping a routine also makes its handle read false.
    EXPECT_FALSE(a);
    Frames(10);
    EXPECT_EQ(std::count(runner.events.begin(), runner.events.end(), "tick"), 2);
    // 0.1 s is 6 frames, so the other routine finishes on time, untouched by the stop of its
    // neighbour.
    EXPECT_EQ(runner.events.back(), "scaled@6");

    runner.events.clear();
    runner.StartRoutine(runner.StopsItself());
    runner.StartRoutine(runner.Forever());
    Frames(5);
    EXPECT_EQ(std::count(runner.events.begin(), runner.events.end(), "never"), 0);
    // Stopping all from inside a routine ends the caller as well as the endless one beside it, and
    // both leave the scheduler.
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineFixture, OwnerDestroyedOrDeactivatedStopsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.gameObject().SetActive(false);
    EXPECT_EQ(world.routines().Count(), 0u);
    {
        ScopedLogCapture logs;
        EXPECT_FALSE(runner.StartRoutine(runner.Forever())) << "an inactive object runs no routine";
        EXPECT_TRUE(logs.Contains("inactive"));
    }
    runner.gameObject().SetActive(true);
    // Once the object is active again routines start as before; a started one has a nonzero id,
    // even when its wait is zero seconds.
    EXPECT_FALSE(runner.StartRoutine(runner.Scaled(0)).id == 0);

    runner.StartRoutine(runner.Forever());
    world.Destroy(runner.gameObject());
    Frames(2);
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineFixture, DelayedCallsRunOnceRepeatAndCancel) {
    int once = 0, repeated = 0, cancelled = 0;
    runner.CallLater("Once", 0.5f, [&] { ++once; });
    runner.CallRepeating("Repeat", 0.1f, 0.25f, [&] { ++repeated; });
    runner.CallLater("Cancelled", 0.5f, [&] { ++cancelled; });
    EXPECT_TRUE(runner.IsCallPending("Cancelled"));
    runner.CancelCall("Cancelled");
    EXPECT_FALSE(runner.IsCallPending("Cancelled"));
    Frames(61);  // just past 1 s
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    // The first number is the delay to the first call and the second the gap between calls. The
    // next would fall at 1.1 s, beyond the 61 frames run here.
    EXPECT_EQ(repeated, 4);  // 0.1, 0.35, 0.6, 0.85
    // Without a name this cancels the repeating call too.
    runner.CancelCall();
    Frames(60);
    EXPECT_EQ(repeated, 4);
}

TEST_F(RoutineFixture, DelayedCallsFreezeWhilePaused) {
    int calls = 0;
    runner.CallLater("Later", 0.2f, [&] { ++calls; });
    world.SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(calls, 0);
    world.SetTimeScale(1);
    // 0.2 s is 12 frames and one is spare. The 60 paused frames count for nothing, or the call
    // would have come earlier.
    Frames(13);
    EXPECT_EQ(calls, 1);
}
