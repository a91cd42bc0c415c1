/*
 * Steps animator state machines frame by frame, without a world, and checks which state they are
 * in, how far its cycle has run and how the weights are shared during a fade. Most tests use the
 * humanoid controller, whose bools choose between standing, walking and walking with a cart;
 * trigger, integer and exit-time rules use a small controller built here with instant transitions.
 * Parameters are set first and take effect at the next update, so each check depends on the exact
 * number of updates before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/anim/HumanoidController.h"
#include "platform/core/Log.h"

using namespace sup;
using test::kFrame;

namespace {

using H = HumanoidController;

// Updates in single frames instead of one long step, so conditions and fades are evaluated as they
// would be in play. Thirty frames make 0.5 s.
void Advance(AnimatorStateMachine& m, int frames) {
    for (int i = 0; i < frames; ++i) m.Update(kFrame);
}

// A state that is not active has weight 0, so callers can ask about any state without checking
// first whether it takes part in a fade.
float WeightOf(const AnimatorStateMachine& m, const std::string& state) {
    const int index = m.controller()->FindState(state);
    for (const AnimatorActiveState& a : m.activeStates())
        if (a.state == index) return a.weight;
    return 0;
}

// Adds up every active state, including those still fading out after an interruption, when there
// can be more than two.
float WeightSum(const AnimatorStateMachine& m) {
    float sum = 0;
    for (const AnimatorActiveState& a : m.activeStates()) sum += a.weight;
    return sum;
}

// Which state the customer's bools lead to, from standing.
TEST(HumanoidControllerStates, BoolsPickTheState) {
    // The bools are kept in a list and not a map, because order matters and a name may occur
    // twice: the last case sets the walk and takes it back before any update, and must stay in
    // Idle.
    struct Case {
        std::vector<std::pair<std::string_view, bool>> bools;
        const char* state;
    };
    const std::vector<Case> cases = {
        {{}, "Idle"},
        {{{H::kSimpleWalk, true}}, "Walk"},
        {{{H::kHandCarryCartWalk, true}}, "WalkWithCart"},
        {{{H::kTrollyCartWalk, true}}, "WalkWithCart"},
        {{{H::kSimpleWalk, true}, {H::kHandCarryCartWalk, true}}, "WalkWithCart"},
        {{{H::kIdle, true}, {H::kHandCarryCartWalk, true}}, "WalkWithCart"},
        {{{H::kIdle, true}}, "Idle"},
        {{{H::kSimpleWalk, true}, {H::kSimpleWalk, false}}, "Idle"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new machine, so no bool is left over from the case before.
        AnimatorStateMachine m(H::Create());
        std::string label;
        for (const auto& [name, value] : c.bools) {
            m.SetBool(name, value);
            label += std::string(name) + "=" + (value ? "1 " : "0 ");
        }
        SCOPED_TRACE(label);
        Advance(m, 30);
        EXPECT_EQ(m.currentStateName(), c.state);
        EXPECT_FALSE(m.IsInTransition()) << "0.5 s is past the 0.25 s cross-fade";
    }
}

// The bools one customer sets on its way: to the cart, standing at it, off with the cart, at a
// shelf, and out with a bag.
TEST(HumanoidControllerStates, FollowsACustomersLegs) {
    AnimatorStateMachine m(H::Create());
    // The legs run on one machine, and a bool that a leg does not name keeps its value. In the
    // third leg the idle bool is still true from the second, and the cart must win over it.
    const std::vector<std::pair<std::vector<std::pair<std::string_view, bool>>, const char*>> legs =
        {
            {{{H::kIdle, false}, {H::kSimpleWalk, true}}, "Walk"},
            {{{H::kSimpleWalk, false},
              {H::kHandCarryCartWalk, false},
              {H::kTrollyCartWalk, false},
              {H::kIdle, true}},
             "Idle"},
            {{{H::kHandCarryCartWalk, true}}, "WalkWithCart"},
            {{{H::kHandCarryCartWalk, false}, {H::kTrollyCartWalk, false}}, "Idle"},
            {{{H::kHandCarryCartWalk, true}}, "WalkWithCart"},
        };
    for (const auto& [bools, state] : legs) {
        for (const auto& [name, value] : bools) m.SetBool(name, value);
        m.Update(kFrame);
        EXPECT_EQ(m.currentStateName(), state) << "the state changes on the next update";
        // With the update above this makes 21 frames, more than the 15 of a cross-fade, so the
        // next leg starts from a settled state.
        Advance(m, 20);
    }
}

TEST(AnimatorStates, WalkCadenceFollowsTheSpeedParameter) {
    AnimatorStateMachine m(H::Create());
    m.SetBool(H::kSimpleWalk, true);
    // Play enters the state directly, so the cycle is timed from zero with no fade involved.
    m.Play(H::kWalkState);
    Advance(m, 30);
    EXPECT_NEAR(m.normalizedTime(), 0.5f, 1e-4f) << "one cycle a second at the reference speed";
    m.SetFloat(H::kSpeed, 2 * H::kReferenceWalkSpeed);
    Advance(m, 30);
    // Half a second at twice the reference speed adds one full cycle to the 0.5 already run. The
    // time is not wrapped at 1, so it reads 1.5.
    EXPECT_NEAR(m.normalizedTime(), 1.5f, 1e-4f);
    m.SetFloat(H::kSpeed, 0);
    Advance(m, 30);
    EXPECT_NEAR(m.normalizedTime(), 1.5f, 1e-4f) << "standing still freezes the cycle";
}

// A controller with a one-shot wave on a trigger that returns on its exit time.
std::shared_ptr<const AnimatorController> Waving() {
    // The transitions have no fade, so a test can tell the exact frame in which the state changes.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("wave", AnimatorParameterType::Trigger);
    c->AddParameter("level", AnimatorParameterType::Int, 0);
    c->AddState({.name = "Idle"});
    c->AddState({.name = "Wave", .length = 0.5f, .loop = false});
    c->AddState({.name = "High"});
    c->AddTransition({.from = "Idle",
                      .to = "Wave",
                      .conditions = {AnimatorCondition::Triggered("wave")},
                      .duration = 0});
    // There is no condition here: the exit time of 1 means that the wave leaves after one complete
    // pass, 0.5 s.
    c->AddTransition(
        {.from = "Wave", .to = "Idle", .duration = 0, .hasExitTime = true, .exitTime = 1});
    // Without a source state the transition applies from any state, High itself included.
    c->AddTransition(
        {.to = "High", .conditions = {AnimatorCondition::Greater("level", 2)}, .duration = 0});
    return c;
}

TEST(AnimatorStates, TriggerFiresOnceAndIsConsumed) {
    AnimatorStateMachine m(Waving());
    m.SetTrigger("wave");
    m.Update(kFrame);
    EXPECT_EQ(m.currentStateName(), "Wave");
    EXPECT_FALSE(m.GetBool("wave")) << "the transition consumed its trigger";
    Advance(m, 28);  // the wave lasts 0.5 s = 30 frames
    EXPECT_EQ(m.currentStateName(), "Wave");
    // The update that fired the trigger already advanced the wave, so 1 + 28 updates give 29 of
    // its 30 frames.
    EXPECT_NEAR(m.normalizedTime(), 29.0f / 30.0f, 1e-4f);
    // These reach frame 32, two past the end, so rounding in the summed time cannot decide the
    // result.
    Advance(m, 3);
    EXPECT_EQ(m.currentStateName(), "Idle") << "left on its exit time";
    Advance(m, 10);
    EXPECT_EQ(m.currentStateName(), "Idle") << "a consumed trigger does not fire again";
}

TEST(AnimatorStates, ResetTriggerCancelsAPendingTrigger) {
    AnimatorStateMachine m(Waving());
    m.SetTrigger("wave");
    m.ResetTrigger("wave");
    // No update ran between setting and resetting, so no transition had a chance to consume the
    // trigger.
    Advance(m, 5);
    EXPECT_EQ(m.currentStateName(), "Idle");
}

TEST(AnimatorStates, IntConditionAndAnyStateTransition) {
    AnimatorStateMachine m(Waving());
    // The comparison is strict: 2 is not greater than 2, so only 3 moves the state.
    m.SetInteger("level", 2);
    Advance(m, 3);
    EXPECT_EQ(m.currentStateName(), "Idle");
    m.SetInteger("level", 3);
    m.Update(kFrame);
    EXPECT_EQ(m.currentStateName(), "High");
    Advance(m, 3);
    EXPECT_EQ(m.currentStateName(), "High") << "an any-state transition does not restart its state";
    // One update to enter and three more give four frames of play. If the condition, which still
    // holds, restarted the state, the time would stay near a single frame.
    EXPECT_NEAR(m.normalizedTime(), 4 * kFrame, 1e-5f);
}

TEST(AnimatorCrossFade, WeightsMoveLinearlyAndSumToOne) {
    AnimatorStateMachine m(H::Create());
    m.SetBool(H::kSimpleWalk, true);
    // The fade lasts 15 frames, so the loop stops one short of its end. The first update already
    // moves the weights: after frame 5 Walk has 5/15, about 0.333, and Idle the other 0.667.
    for (int frame = 1; frame <= 14; ++frame) {
        m.Update(kFrame);
        ASSERT_TRUE(m.IsInTransition()) << frame;
        const float expected = frame * kFrame / H::kCrossFadeSeconds;
        EXPECT_NEAR(WeightOf(m, "Walk"), expected, 1e-4f) << frame;
        EXPECT_NEAR(WeightOf(m, "Idle"), 1 - expected, 1e-4f) << frame;
        EXPECT_NEAR(m.transitionProgress(), expected, 1e-4f);
    }
    m.Update(kFrame);  // 15 frames = 0.25 s
    EXPECT_FALSE(m.IsInTransition());
    // The state that faded out must be dropped from the list, not kept with a weight of zero.
    ASSERT_EQ(m.activeStates().size(), 1u);
    EXPECT_EQ(WeightOf(m, "Walk"), 1.0f);
}

TEST(AnimatorCrossFade, InterruptedFadeStaysNormalisedAndSettles) {
    AnimatorStateMachine m(H::Create());
    m.SetBool(H::kSimpleWalk, true);
    // Six of 15 frames put Walk at 0.4 and Idle at 0.6 when the second fade begins, so three
    // states share the weight from here on.
    Advance(m, 6);
    const float walkAtInterrupt = WeightOf(m, "Walk");
    m.SetBool(H::kHandCarryCartWalk, true);
    float lastIdle = WeightOf(m, "Idle");
    float lastWalk = walkAtInterrupt;
    // The new fade gets its full 15 frames from the interruption. Both older states may only lose
    // weight on the way; the small margin allows for rounding.
    for (int frame = 1; frame < 15; ++frame) {
        m.Update(kFrame);
        EXPECT_EQ(m.currentStateName(), "WalkWithCart");
        EXPECT_NEAR(WeightSum(m), 1.0f, 1e-5f) << frame;
        EXPECT_LT(WeightOf(m, "Idle"), lastIdle + 1e-6f);
        EXPECT_LT(WeightOf(m, "Walk"), lastWalk + 1e-6f);
        lastIdle = WeightOf(m, "Idle");
        lastWalk = WeightOf(m, "Walk");
    }
    EXPECT_GT(lastWalk, 0.0f) << "still fading out one frame before the end";
    m.Update(kFrame);
    EXPECT_FALSE(m.IsInTransition());
    EXPECT_EQ(WeightOf(m, "WalkWithCart"), 1.0f);
    EXPECT_EQ(m.activeStates().size(), 1u);
}

TEST(AnimatorCrossFade, FadingBackResumesTheOutgoingState) {
    AnimatorStateMachine m(H::Create());
    m.SetBool(H::kSimpleWalk, true);
    Advance(m, 6);
    m.SetBool(H::kSimpleWalk, false);
    m.Update(kFrame);
    EXPECT_EQ(m.currentStateName(), "Idle");
    // Seven frames of 1/60 s over Idle's 4 s cycle give about 0.029. A restart on returning would
    // give only one frame's worth, about 0.004.
    EXPECT_NEAR(m.normalizedTime(), 7 * kFrame / 4.0f, 1e-5f)
        << "Idle kept playing while it faded out, so it carries on from there";
    EXPECT_NEAR(WeightSum(m), 1.0f, 1e-5f);
}

TEST(AnimatorStates, PlayAndCrossFadeByName) {
    ScopedLogCapture capture;
    AnimatorStateMachine m(H::Create());
    // The second argument is where in the cycle to start, as a fraction: a quarter of the way
    // through.
    m.Play("WalkWithCart", 0.25f);
    EXPECT_EQ(m.currentStateName(), "WalkWithCart");
    EXPECT_FLOAT_EQ(m.normalizedTime(), 0.25f);
    // An unknown name must leave the current state alone and say so in the log.
    m.Play("Run");
    EXPECT_EQ(m.currentStateName(), "WalkWithCart");
    EXPECT_TRUE(capture.Contains("no state \"Run\""));
    m.CrossFade("Walk", 0.5f);
    // No update has run, so the fade counts as begun from the call itself.
    EXPECT_TRUE(m.IsInTransition());
}

// Walk is playing, so a step that was let through would show. A NaN added even once would stay in
// the time for good, and a negative step would run the cycle backwards.
TEST(AnimatorStates, BadTimeStepsCountAsZero) {
    AnimatorStateMachine m(H::Create());
    m.Play("Walk");
    m.Update(-1);
    m.Update(std::nanf(""));
    m.Update(INFINITY);
    EXPECT_EQ(m.normalizedTime(), 0.0f);
}

}  // namespace
