#pragma once
// A character's animation: runs its controller's states from named parameters (Update), poses
// the HumanoidRig on the same object from the active states, lets AnimatorIKReceiver components
// set hand and foot goals, and pulls the limbs to those goals (LateUpdate, after every Update; with
// the world's AnimationSystem, together with the other animators once the late updates are done).
//
// IK goals keep their values until changed: a goal's weights blend between the animated limb
// (0) and the goal (1). A goal that was never given a position (or was cleared) leaves the
// limb's position alone whatever its weight; the same for its rotation.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"
#include "platform/anim/IKGoal.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class AnimatorIKReceiver;
class HumanoidRig;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return machine_.controller(); }

    // ---- parameters (see AnimatorStateMachine)
    void SetBool(std::string_view name, bool value) { machine_.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
    void SetFloat(std::string_view name, float value) { machine_.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }
    void SetInteger(std::string_view name, int value) { machine_.SetInteger(name, value); }
    int GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
    void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
    bool HasParameter(std::string_view name) const { return machine_.HasParameter(name); }

    // ---- states
    void Play(std::string_view state, float normalizedTime = 0) {
        machine_.Play(state, normalizedTime);
    }
    void CrossFade(std::string_view state, float seconds) { machine_.CrossFade(state, seconds); }
    const std::string& currentStateName() const { return machine_.currentStateName(); }
    float normalizedTime() const { return machine_.normalizedTime(); }
    bool IsInTransition() const { return machine_.IsInTransition(); }
    const AnimatorStateMachine& machine() const { return machine_; }

    // ---- inverse kinematics. Weights are clamped to 0..1; non-finite input is refused with a
    // warning.
    void SetIKPosition(IKGoal goal, Vec3 worldPosition);
    void SetIKRotation(IKGoal goal, Quat worldRotation);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);
    Vec3 GetIKPosition(IKGoal goal) const { return goals_[Index(goal)].position; }
    Quat GetIKRotation(IKGoal goal) const { return goals_[Index(goal)].rotation; }
    float GetIKPositionWeight(IKGoal goal) const { return goals_[Index(goal)].positionWeight; }
    float GetIKRotationWeight(IKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
    bool HasIKPosition(IKGoal goal) const { return goals_[Index(goal)].hasPosition; }
    bool HasIKRotation(IKGoal goal) const { return goals_[Index(goal)].hasRotation; }
    // Forgets the goal's position and rotation (weights stay).
    void ClearIKGoal(IKGoal goal);

    // Playback multiplier of all states.
    float speed = 1;
    // Advance on real time, for characters that move while the game is paused.
    bool useUnscaledTime = false;
    // Whether the goals are applied at all (receivers are still called).
    bool applyIK = true;

    // The rig this animator poses: the HumanoidRig on the same object, looked up when needed.
    HumanoidRig* rig() const;

    void Update() override;
    void LateUpdate() override;

private:
    friend class AnimationSystem;

    // One frame's posing in its steps. The calling thread begins the pose and the goals and calls
    // the receivers; Pose and SolveGoals touch only the rig's bones and may run on other threads.
    void BeginPose();
    void Pose();
    void BeginGoals();
    void SolveGoals();
    HumanoidRig* posing() const { return posing_; }

    struct Goal {
        Vec3 position{};
        Quat rotation{};
        float positionWeight = 0;
        float rotationWeight = 0;
        bool hasPosition = false;
        bool hasRotation = false;
    };

    void CallIKReceivers();

    AnimatorStateMachine machine_;
    std::array<Goal, kIKGoalCount> goals_{};
    mutable Ref<HumanoidRig> rig_;
    struct Receiver {
        Component* component;
        AnimatorIKReceiver* receiver;
    };
    std::vector<Receiver> receivers_;
    std::uint64_t receiversVersion_ = ~std::uint64_t{0};
    std::vector<AnimatorIKReceiver*> calling_;
    HumanoidRig* posing_ = nullptr;  // the rig this frame's pose goes to
    bool solving_ = false;           // some goal pulls a limb this frame
};

}  // namespace sup
