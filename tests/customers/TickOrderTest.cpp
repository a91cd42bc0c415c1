// The machine's frame: the state's logic, then the timers in their order, and the state's
// physics step only after every update of the frame; a change exits the old state before the
// new one, current already, enters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/StateMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/Steps.h"

namespace sup {
namespace {

using Calls = std::vector<std::string>;

// A machine whose hooks only log their names. The states and the LaterUpdate component write to
// the same list, so the order of a whole frame can be compared as one sequence.
class Recording : public StateMachine {
  public:
    void Timer() override { calls.push_back("Timer"); }
    void BlendShape() override { calls.push_back("BlendShape"); }
    void TimerForOutOfStockItems() override { calls.push_back("TimerForOutOfStockItems"); }
    bool IsOutOfStockTimerRunning() const override { return false; }
    void DeactiveInstructionAtItems() override {}
    Calls calls;
};

class RecordingState : public BaseState {
  public:
    RecordingState(std::string name, Recording& machine)
        : BaseState(std::move(name), machine), machine(machine) {}
    void Enter() override {
        // The suffix appears only if the machine already points at this state while it is being
        // entered, which makes the moment of the switch visible in the log.
        machine.calls.push_back(name + ".Enter" +
                                (machine.currentState == this ? " (current)" : ""));
    }
    void UpdateLogic() override { machine.calls.push_back(name + ".UpdateLogic"); }
    void UpdatePhysics() override { machine.calls.push_back(name + ".UpdatePhysics"); }
    void Exit() override { machine.calls.push_back(name + ".Exit"); }
    Recording& machine;
};

// Runs after the machine in the same frame's updates.
class LaterUpdate : public Component {
  public:
    explicit LaterUpdate(Recording& machine) : machine(machine) {}
    void Update() override { machine.calls.push_back("another Update"); }
    Recording& machine;
};

TEST(TickOrderTest, LogicThenTheTimersThenThePhysicsStepAfterEveryUpdate) {
    World world;
    world.BeginBatch();
    GameObject& object = world.CreateObject("customer");
    auto& machine = object.AddComponent<Recording>();
    // Added after the machine, so its Update comes later in the frame. Its entry separates the
    // machine's own update from the physics step.
    object.AddComponent<LaterUpdate>(machine);
    world.EndBatch();
    // The machine keeps plain pointers to these states, so both must exist for as long as frames
    // are stepped.
    RecordingState a("A", machine);
    RecordingState b("B", machine);

    test::StepFrames(world, 1);
    EXPECT_EQ(machine.calls, (Calls{"Timer", "BlendShape", "TimerForOutOfStockItems",
                                    "another Update"}))
        << "no state yet: only the timers run";

    machine.calls.clear();
    machine.ChangeState(&a);
    machine.ChangeState(&b);
    // The first change logs no exit because there was no state to leave. Both changes act at once,
    // without a frame being stepped.
    EXPECT_EQ(machine.calls, (Calls{"A.Enter (current)", "A.Exit", "B.Enter (current)"}));

    machine.calls.clear();
    test::StepFrames(world, 1);
    // Only B runs, as A was left before the frame.
    EXPECT_EQ(machine.calls, (Calls{"B.UpdateLogic", "Timer", "BlendShape",
                                    "TimerForOutOfStockItems", "another Update",
                                    "B.UpdatePhysics"}));
}

}  // namespace
}  // namespace sup
