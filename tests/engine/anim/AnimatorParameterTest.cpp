/*
 * Checks how animator parameters are stored and guarded, at three levels: values held by a state
 * machine, entries added to a controller, and a component that has no controller at all. Misuse is
 * expected to be reported in the log and otherwise change nothing, so most tests pair a log
 * capture with a reading of the values afterwards. The capture has to be in place before the call
 * whose message it should catch. State machines are built on a small controller with one parameter
 * of each kind, and each test makes its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Log.h"

using namespace sup;

namespace {

using Type = AnimatorParameterType;

// Defaults are given as numbers whatever the kind, so 1 makes the bool true. The trigger gets none
// and starts unset. The result is const, so a state machine holds its own values and cannot alter
// the shared definition.
std::shared_ptr<const AnimatorController> FourKinds() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("speed", Type::Float, 0.5);
    c->AddParameter("count", Type::Int, 3);
    c->AddParameter("walking", Type::Bool, 1);
    c->AddParameter("wave", Type::Trigger);
    c->AddState({.name = "Idle"});
    return c;
}

// Counts warning lines, not occurrences: a line that has the text twice adds one, and errors are
// not looked at.
int CountContaining(const CaptureSink& sink, const std::string& text) {
    int n = 0;
    for (const LogLine& l : sink.Lines(LogLevel::Warning))
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

TEST(AnimatorParameters, StartAtTheirDefaultsAndKeepWhatIsSet) {
    AnimatorStateMachine m(FourKinds());
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 0.5f);
    EXPECT_EQ(m.GetInteger("count"), 3);
    EXPECT_TRUE(m.GetBool("walking"));
    // A trigger has no getter of its own in these tests; GetBool reads it.
    EXPECT_FALSE(m.GetBool("wave"));

    m.SetFloat("speed", 2.25f);
    m.SetInteger("count", -7);
    m.SetBool("walking", false);
    m.SetTrigger("wave");
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 2.25f);
    EXPECT_EQ(m.GetInteger("count"), -7);
    EXPECT_FALSE(m.GetBool("walking"));
    EXPECT_TRUE(m.GetBool("wave")) << "a set trigger reads as true until consumed";
    m.ResetTrigger("wave");
    EXPECT_FALSE(m.GetBool("wave"));

    // Reset goes back to the controller's defaults and not to zero: speed returns from 2.25 to 0.5
    // and walking becomes true again.
    m.Reset();
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 0.5f);
    EXPECT_TRUE(m.GetBool("walking"));
}

TEST(AnimatorParameters, UnknownNameWarnsOnceAndChangesNothing) {
    ScopedLogCapture capture;
    AnimatorStateMachine m(FourKinds());
    m.SetBool("isRunning", true);
    m.SetBool("isRunning", false);
    // The value set under the unknown name was not stored; reading it gives false.
    EXPECT_FALSE(m.GetBool("isRunning"));
    m.SetTrigger("isRunning");
    // Four calls used the name, through two setters and a getter, yet there is one warning. The
    // memory of what was reported goes by name and not by kind of call, which keeps a call made
    // every frame from flooding the log.
    EXPECT_EQ(CountContaining(capture.sink(), "\"isRunning\""), 1);
    EXPECT_TRUE(capture.Contains("Animator: parameter \"isRunning\" does not exist"));
    EXPECT_TRUE(m.GetBool("walking"));
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 0.5f);

    m.SetFloat("other", 1);
    EXPECT_EQ(CountContaining(capture.sink(), "\"other\""), 1) << "each name warns on its own";
}

// Calls that name a parameter of the wrong kind: warned about, value untouched.
TEST(AnimatorParameters, WrongKindIsRefused) {
    // The call receives a fresh machine, and the warning is a fragment that the log must contain.
    struct Case {
        const char* label;
        std::function<void(AnimatorStateMachine&)> call;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"bool set as float", [](auto& m) { m.SetFloat("walking", 0); },
         "has type bool, not float"},
        {"float set as bool", [](auto& m) { m.SetBool("speed", true); },
         "has type float, not bool"},
        {"int set as float", [](auto& m) { m.SetFloat("count", 9); }, "has type int, not float"},
        {"trigger set as bool", [](auto& m) { m.SetBool("wave", true); },
         "has type trigger, not bool"},
        {"bool fired as trigger", [](auto& m) { m.SetTrigger("walking"); },
         "has type bool, not trigger"},
        {"bool reset as trigger", [](auto& m) { m.ResetTrigger("walking"); },
         "has type bool, not trigger"},
        {"float set to NaN", [](auto& m) { m.SetFloat("speed", std::nanf("")); },
         "not a finite number"},
        {"float set to infinity", [](auto& m) { m.SetFloat("speed", INFINITY); },
         "not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Capture and machine are made anew for each case, so a message or a changed value from
        // one case cannot decide the next.
        ScopedLogCapture capture;
        AnimatorStateMachine m(FourKinds());
        c.call(m);
        EXPECT_TRUE(capture.Contains(c.warning));
        // All four values are read after every case, so a write that lands on another parameter is
        // caught too. The new values differ from the defaults: setting walking to 0, for example,
        // would show as false.
        EXPECT_FLOAT_EQ(m.GetFloat("speed"), 0.5f);
        EXPECT_EQ(m.GetInteger("count"), 3);
        EXPECT_TRUE(m.GetBool("walking"));
        EXPECT_FALSE(m.GetBool("wave"));
    }
}

// Each bad entry is refused with its reason and leaves the controller as it was.
TEST(AnimatorController, RefusesBadEntries) {
    using C = AnimatorCondition;
    // The function returns what the controller returned, where false means that the entry was
    // refused.
    struct Case {
        const char* label;
        std::function<bool(AnimatorController&)> add;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty parameter name", [](auto& c) { return c.AddParameter("", Type::Bool); },
         "needs a name"},
        {"repeated parameter", [](auto& c) { return c.AddParameter("go", Type::Float); },
         "already exists"},
        {"NaN default", [](auto& c) { return c.AddParameter("x", Type::Float, std::nan("")); },
         "finite"},
        {"repeated state", [](auto& c) { return c.AddState({.name = "A"}); }, "already exists"},
        {"zero length", [](auto& c) { return c.AddState({.name = "C", .length = 0}); },
         "positive length"},
        {"speed from a bool",
         [](auto& c) { return c.AddState({.name = "C", .speedParameter = "go"}); }, "not a float"},
        {"unknown target",
         [](auto& c) { return c.AddTransition({.to = "Z", .conditions = {C::IsTrue("go")}}); },
         "no state \"Z\""},
        {"unknown source",
         [](auto& c) {
             // The target and the condition are valid here, so the source is the only reason left
             // for a refusal. The other cases also break a single rule each.
             return c.AddTransition({.from = "Q", .to = "A", .conditions = {C::IsTrue("go")}});
         },
         "no state \"Q\""},
        {"unknown parameter",
         [](auto& c) { return c.AddTransition({.to = "B", .conditions = {C::IsTrue("run")}}); },
         "no parameter \"run\""},
        {"float tested as bool",
         [](auto& c) { return c.AddTransition({.to = "B", .conditions = {C::IsTrue("rate")}}); },
         "does not fit float"},
        {"bool compared",
         [](auto& c) { return c.AddTransition({.to = "B", .conditions = {C::Greater("go", 1)}}); },
         "does not fit bool"},
        {"no condition, no exit time", [](auto& c) { return c.AddTransition({.to = "B"}); },
         "needs a condition or an exit time"},
        {"negative fade",
         [](auto& c) {
             return c.AddTransition({.to = "B", .conditions = {C::IsTrue("go")}, .duration = -1});
         },
         "cross-fade"},
        {"unknown default", [](auto& c) { return c.SetDefaultState("Z"); }, "no state \"Z\""},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        // Every case starts from the same two parameters and two states, which the entries refer
        // to as go, rate, A and B. An ASSERT ends the test if this base cannot be built, since the
        // refusals would then mean nothing.
        AnimatorController c;
        ASSERT_TRUE(c.AddParameter("go", Type::Bool));
        ASSERT_TRUE(c.AddParameter("rate", Type::Float, 1));
        ASSERT_TRUE(c.AddState({.name = "A"}));
        ASSERT_TRUE(c.AddState({.name = "B"}));
        // Opened after the base is built, so the single error counted below can only come from the
        // bad entry.
        ScopedLogCapture capture;
        EXPECT_FALSE(tc.add(c));
        ASSERT_EQ(capture.sink().Lines(LogLevel::Error).size(), 1u);
        EXPECT_TRUE(capture.Contains(tc.error)) << capture.sink().Lines().back().text;
        // The sizes match the base again, so nothing was half added before the refusal.
        EXPECT_EQ(c.parameters().size(), 2u);
        EXPECT_EQ(c.states().size(), 2u);
        EXPECT_TRUE(c.transitions().empty());
        // No default was ever chosen, so index 0 is the first state added, and a refused
        // SetDefaultState must leave it there.
        EXPECT_EQ(c.defaultState(), 0);
    }
}

// Adds nothing to the world fixture; it only gives the component tests a suite name of their own.
class AnimatorComponent : public test::WorldFixture {};

TEST_F(AnimatorComponent, WithoutControllerEveryNameWarnsOnceAndFramesRun) {
    ScopedLogCapture capture;
    auto& animator = world.CreateObject("npc").AddComponent<Animator>();
    animator.SetBool("SimpleWalk", true);
    animator.SetBool("SimpleWalk", true);
    EXPECT_FALSE(animator.GetBool("SimpleWalk"));
    // Frames are stepped to show that an animator with nothing to play can be updated, and that
    // doing so adds no further warning about the name.
    Step(3);
    EXPECT_EQ(CountContaining(capture.sink(), "SimpleWalk"), 1);
    EXPECT_EQ(animator.currentStateName(), "");
}

}  // namespace
