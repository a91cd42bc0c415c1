/*
 * Advances a state machine in Update and, in LateUpdate, turns its active states into a rig pose
 * and then applies IK goals. The late work is cut into BeginPose, Pose, CallIKReceivers,
 * BeginGoals and SolveGoals, in that order, so that AnimationSystem can run Pose and SolveGoals on
 * threads and the rest on the calling thread. posing_ and solving_ carry what the Begin steps
 * decided to the threaded ones. Goals are given in world space and stay until overwritten or
 * cleared.
 */
#include "platform/anim/Animator.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorIKReceiver.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : machine_(std::move(controller)) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The whole machine is replaced, so nothing of the old one's progress carries over.
    machine_ = AnimatorStateMachine(std::move(controller));
}

void Animator::SetIKPosition(IKGoal goal, Vec3 worldPosition) {
    // A refused value leaves the previous goal in force.
    if (!Finite(worldPosition)) {
        log::Warning("Animator: IK position of " + std::string(ToString(goal)) +
                     " is not a finite point; ignored");
        return;
    }
    goals_[Index(goal)].position = worldPosition;
    goals_[Index(goal)].hasPosition = true;
}

void Animator::SetIKRotation(IKGoal goal, Quat worldRotation) {
    const Quat q = worldRotation.Normalized();
    // A squared length under 1e-12, a length under 1e-6, is too short to give a direction. The
    // normalized value is tested too, as the division may itself overflow or yield NaN.
    if (!Finite(worldRotation) || !Finite(q) || Dot(worldRotation, worldRotation) < 1e-12f) {
        log::Warning("Animator: IK rotation of " + std::string(ToString(goal)) +
                     " is not a rotation; ignored");
        return;
    }
    goals_[Index(goal)].rotation = q;
    goals_[Index(goal)].hasRotation = true;
}

void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
    if (!std::isfinite(weight)) {
        log::Warning("Animator: IK position weight of " + std::string(ToString(goal)) +
                     " is not a number; ignored");
        return;
    }
    // A weight of 1.5 is stored as 1, and -0.2 as 0.
    goals_[Index(goal)].positionWeight = maths::Clamp01(weight);
}

void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
    if (!std::isfinite(weight)) {
        log::Warning("Animator: IK rotation weight of " + std::string(ToString(goal)) +
                     " is not a number; ignored");
        return;
    }
    goals_[Index(goal)].rotationWeight = maths::Clamp01(weight);
}

void Animator::ClearIKGoal(IKGoal goal) {
    // The weights stay, so a goal set again later takes up its old weight.
    goals_[Index(goal)].hasPosition = false;
    goals_[Index(goal)].hasRotation = false;
}

HumanoidRig* Animator::rig() const {
    // Looked for again while none is found, so a rig added later is picked up.
    if (!rig_) rig_ = GetComponent<HumanoidRig>();
    return rig_.get();
}

void Animator::Update() {
    const float dt = useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // A negative or non-finite speed counts as 0 and holds the animation: at speed 2 a step of
    // 0.02 s passes 0.04, at -1 it passes 0.
    machine_.Update(dt * (std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f));
}

void Animator::LateUpdate() {
    if (AnimationSystem* system = world().services().animation) {
        system->Defer(*this);
        return;
    }
    // Without a system the same steps run here in the same order.
    BeginPose();
    Pose();
    CallIKReceivers();
    BeginGoals();
    SolveGoals();
}

void Animator::BeginPose() {
    // The lookup is done here, on the calling thread, so that the later steps only read the
    // pointer.
    posing_ = rig();
    // Cleared here as well as in BeginGoals: an animator that a receiver switches off skips
    // BeginGoals, yet SolveGoals is still called on it and must find false.
    solving_ = false;
    if (posing_ && machine_.controller()) posing_->PrepareMotions(machine_.sharedController());
}

void Animator::Pose() {
    if (!posing_) return;
    const AnimatorController* c = machine_.controller();
    // Without a controller the rig gets a default-constructed pose.
    posing_->ApplyPose(c ? posing_->Evaluate(machine_.activeStates(), *c) : HumanoidPose{});
}

void Animator::BeginGoals() {
    solving_ = false;
    if (!applyIK || !posing_) return;
    // A goal counts only with both a target and a weight above 0; one such goal is enough to need
    // solving.
    for (const Goal& g : goals_)
        if ((g.hasPosition && g.positionWeight > 0) || (g.hasRotation && g.rotationWeight > 0))
            solving_ = true;
    if (!solving_) return;
    // The goals are brought into the character's space from the threads: its parents' world
    // rotation is worked out here, so there it is only read.
    if (const Transform* parent = posing_->transform().parent()) parent->rotation();
}

void Animator::SolveGoals() {
    if (!solving_) return;
    const Transform& root = posing_->transform();
    const Quat toRig = root.rotation().Inverse();
    std::array<HumanoidRig::RigGoal, kIKGoalCount> goals;
    std::size_t count = 0;
    for (std::size_t i = 0; i < kIKGoalCount; ++i) {
        const Goal& g = goals_[i];
        // A target never set weighs 0, whatever weight was given. Live goals are packed to the
        // front: if only index 2 is live, it lands in goals[0] with its own index kept in goal,
        // and count is 1.
        const float pw = g.hasPosition ? g.positionWeight : 0.0f;
        const float rw = g.hasRotation ? g.rotationWeight : 0.0f;
        if (pw <= 0 && rw <= 0) continue;
        HumanoidRig::RigGoal& r = goals[count++];
        r.goal = static_cast<IKGoal>(i);
        r.positionWeight = pw;
        r.rotationWeight = rw;
        if (pw > 0) r.position = root.InverseTransformPoint(g.position);
        if (rw > 0) r.rotation = toRig * g.rotation;
    }
    posing_->SolveGoals(std::span(goals.data(), count));
}

// Runs before BeginGoals, so goals that a receiver sets in OnApplyIK take effect in the same
// frame.
void Animator::CallIKReceivers() {
    // The object's receivers, looked for again only when its components change.
    if (const std::uint64_t version = gameObject().componentsVersion(); version != receiversVersion_) {
        receiversVersion_ = version;
        receivers_.clear();
        for (const auto& c : gameObject().components())
            if (auto* r = dynamic_cast<AnimatorIKReceiver*>(c.get())) receivers_.push_back({c.get(), r});
    }
    // Collected first: a receiver may add components while it runs.
    calling_.clear();
    // The component pointer answers for destroyed and enabled; the receiver pointer is only for
    // the call.
    for (const Receiver& r : receivers_)
        if (!r.component->IsDestroyed() && r.component->enabled()) calling_.push_back(r.receiver);
    for (std::size_t i = 0; i < calling_.size(); ++i) calling_[i]->OnApplyIK(*this);
}

}  // namespace sup
