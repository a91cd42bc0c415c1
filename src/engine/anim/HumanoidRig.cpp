#include "platform/anim/HumanoidRig.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/HumanoidMotions.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace sup {

namespace {

using B = HumanoidBone;

constexpr float kDefaultHeight = 1.75f;


// Proportions of an adult: hips at 53 % of the height, shoulders at 81 %, wrists at 47 %.
constexpr HumanoidBoneLayout kLayout[] = {
    {B::Hips, std::nullopt, {0, 0.53f, 0}},
    {B::Spine, B::Hips, {0, 0.06f, 0}},
    {B::Chest, B::Spine, {0, 0.12f, 0}},
    {B::Neck, B::Chest, {0, 0.12f, 0}},
    {B::Head, B::Neck, {0, 0.05f, 0}},
    {B::LeftUpperArm, B::Chest, {-0.11f, 0.10f, 0}},
    {B::LeftLowerArm, B::LeftUpperArm, {0, -0.18f, 0}},
    {B::LeftHand, B::LeftLowerArm, {0, -0.16f, 0}},
    {B::RightUpperArm, B::Chest, {0.11f, 0.10f, 0}},
    {B::RightLowerArm, B::RightUpperArm, {0, -0.18f, 0}},
    {B::RightHand, B::RightLowerArm, {0, -0.16f, 0}},
    {B::LeftUpperLeg, B::Hips, {-0.055f, -0.02f, 0}},
    {B::LeftLowerLeg, B::LeftUpperLeg, {0, -0.235f, 0}},
    {B::LeftFoot, B::LeftLowerLeg, {0, -0.235f, 0}},
    {B::RightUpperLeg, B::Hips, {0.055f, -0.02f, 0}},
    {B::RightLowerLeg, B::RightUpperLeg, {0, -0.235f, 0}},
    {B::RightFoot, B::RightLowerLeg, {0, -0.235f, 0}},
};
static_assert(std::size(kLayout) == kHumanoidBoneCount);

float CheckedHeight(float height) {
    if (std::isfinite(height) && height > 0) return height;
    log::Error("HumanoidRig: height " + std::to_string(height) +
               " is not a positive number; using 1.75 m");
    return kDefaultHeight;
}

}  // namespace

std::span<const HumanoidBoneLayout> HumanoidLayout() { return kLayout; }

HumanoidRig& HumanoidRig::Build(GameObject& root, float height) {
    auto& rig = root.AddComponent<HumanoidRig>(height);
    rig.CreateBones();
    return rig;
}

HumanoidRig::HumanoidRig(float height) : height_(CheckedHeight(height)) {
    motions_["Rest"] = motions::Rest;
    motions_["Idle"] = motions::Idle;
    motions_["Walk"] = motions::Walk;
    motions_["WalkWithCart"] = motions::WalkWithCart;
}

void HumanoidRig::Awake() {
    if (!built_) CreateBones();
}

void HumanoidRig::CreateBones() {
    if (built_) return;
    built_ = true;
    for (const HumanoidBoneLayout& l : kLayout) {
        GameObject* parent = l.parent ? bones_[Index(*l.parent)].get() : &gameObject();
        GameObject& bone = world().CreateObject(std::string(BoneName(l.bone)), parent);
        bind_[Index(l.bone)] = l.offset * height_;
        bone.transform().SetLocalPosition(bind_[Index(l.bone)]);
        bone.transform().SetLocalRotation(Quat::Identity());
        bones_[Index(l.bone)] = &bone;
    }
}

std::array<HumanoidBone, 3> HumanoidRig::Chain(IKGoal goal) {
    switch (goal) {
        case IKGoal::LeftHand:
            return {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand};
        case IKGoal::RightHand:
            return {B::RightUpperArm, B::RightLowerArm, B::RightHand};
        case IKGoal::LeftFoot:
            return {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot};
        case IKGoal::RightFoot:
            return {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot};
    }
    return {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand};
}

Vec3 HumanoidRig::GoalPosition(IKGoal goal) const {
    const GameObject* end = bone(Chain(goal)[2]);
    return end ? end->transform().position() : Vec3{};
}

Quat HumanoidRig::GoalRotation(IKGoal goal) const {
    const GameObject* end = bone(Chain(goal)[2]);
    return end ? end->transform().rotation() : Quat{};
}

void HumanoidRig::SetMotion(std::string name, HumanoidMotion motion) {
    if (name.empty() || !motion) {
        log::Error("HumanoidRig: a motion needs a name and a function");
        return;
    }
    warned_.erase(name);
    motions_[std::move(name)] = std::move(motion);
}

bool HumanoidRig::HasMotion(std::string_view name) const {
    return motions_.find(std::string(name)) != motions_.end();
}

void HumanoidRig::WarnUnknownMotion(const std::string& name) const {
    if (!warned_.insert(name).second) return;
    log::Warning("HumanoidRig on \"" + gameObject().name() + "\": no motion named \"" + name +
                 "\"; holding the rest pose");
}

HumanoidPose HumanoidRig::Evaluate(std::span<const AnimatorActiveState> states,
                                   const AnimatorController& controller) const {
    HumanoidPose pose;
    float accumulated = 0;
    for (const AnimatorActiveState& a : states) {
        if (a.weight <= 0 || a.state < 0 || a.state >= static_cast<int>(controller.states().size()))
            continue;
        const AnimatorState& s = controller.states()[a.state];
        const std::string& name = s.motion.empty() ? s.name : s.motion;
        MotionSample sample;
        sample.phase = s.loop ? a.normalizedTime - std::floor(a.normalizedTime)
                              : maths::Clamp01(a.normalizedTime);
        sample.speedScale = a.speedScale;
        sample.height = height_;
        HumanoidPose statePose;
        if (auto it = motions_.find(name); it != motions_.end())
            statePose = it->second(sample);
        else
            WarnUnknownMotion(name);
        // Blending one state at a time with its share of the weight so far keeps every
        // state's part proportional to its weight.
        accumulated += a.weight;
        pose = HumanoidPose::Blend(pose, statePose, a.weight / accumulated);
    }
    return pose;
}

void HumanoidRig::ApplyPose(const HumanoidPose& pose) {
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
        GameObject* b = bones_[i].get();
        if (!b) continue;
        Vec3 p = bind_[i];
        if (i == Index(B::Hips)) p += pose.hipsOffset;
        b->transform().SetLocalPosition(p);
        b->transform().SetLocalRotation(pose.rotations[i]);
    }
}

Vec3 HumanoidRig::Hint(IKGoal goal) const {
    // Elbows bend back and a little out, knees forward; the hint sits well past the joint.
    const Quat facing = transform().rotation();
    const GameObject* mid = bone(Chain(goal)[1]);
    const Vec3 at = mid ? mid->transform().position() : transform().position();
    switch (goal) {
        case IKGoal::LeftHand:
            return at + facing * (Vec3{-0.1f, -0.05f, -0.4f} * height_);
        case IKGoal::RightHand:
            return at + facing * (Vec3{0.1f, -0.05f, -0.4f} * height_);
        case IKGoal::LeftFoot:
        case IKGoal::RightFoot:
            return at + facing * (Vec3{0, 0, 0.4f} * height_);
    }
    return at;
}

void HumanoidRig::SolveGoal(IKGoal goal, Vec3 target, float positionWeight, Quat rotation,
                            float rotationWeight) {
    const auto chain = Chain(goal);
    GameObject* root = bone(chain[0]);
    GameObject* mid = bone(chain[1]);
    GameObject* end = bone(chain[2]);
    if (!root || !mid || !end) return;
    Transform& rootT = root->transform();
    Transform& midT = mid->transform();
    Transform& endT = end->transform();

    const float pw = std::isfinite(positionWeight) ? maths::Clamp01(positionWeight) : 0.0f;
    if (pw > 0) {
        const Vec3 endPos = endT.position();
        const TwoBoneIKResult r = SolveTwoBoneIK(rootT.position(), midT.position(), endPos,
                                                 Lerp(endPos, target, pw), Hint(goal));
        rootT.SetRotation(r.rootDelta * rootT.rotation());
        midT.SetRotation(r.midDelta * midT.rotation());
    }
    const float rw = std::isfinite(rotationWeight) ? maths::Clamp01(rotationWeight) : 0.0f;
    if (rw > 0) endT.SetRotation(Slerp(endT.rotation(), rotation.Normalized(), rw));
}

}  // namespace sup
