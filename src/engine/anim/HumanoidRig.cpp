/*
 * Builds a skeleton of bone objects under a character and poses it each time it is asked to.
 * Evaluate turns weighted animator states into one pose by calling the motion function named for
 * each state, ApplyPose writes that pose to the bones, and SolveGoals then bends arms and legs
 * towards targets. SolveGoals reads the bones' local transforms, so it has to come after
 * ApplyPose. PrepareMotions is an optional step that spares Evaluate the lookups by name.
 */
#include "platform/anim/HumanoidRig.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/HumanoidMotions.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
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
// This checks the count but not the order: parents must stand before their children, because
// CreateBones looks up the parent object as it goes.
static_assert(std::size(kLayout) == kHumanoidBoneCount);

// Every bone offset is multiplied by the height, so zero, negative, NaN or infinite values are
// replaced here.
float CheckedHeight(float height) {
    if (std::isfinite(height) && height > 0) return height;
    log::Error("HumanoidRig: height " + std::to_string(height) +
               " is not a positive number; using 1.75 m");
    return kDefaultHeight;
}

}  // namespace

std::span<const HumanoidBoneLayout> HumanoidLayout() { return kLayout; }

// Creates the bones at once, so the caller can use them without waiting for Awake; built_ makes
// the second attempt do nothing.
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
    // Stands for "never looked", so the first BoneTransforms call fills its cache.
    bonesLookedAt_ = ~std::uint64_t{0};
    for (const HumanoidBoneLayout& l : kLayout) {
        GameObject* parent = l.parent ? bones_[Index(*l.parent)].get() : &gameObject();
        GameObject& bone = world().CreateObject(std::string(BoneName(l.bone)), parent);
        // Offsets are fractions of the height: at 1.75 m the hips stand at 0.53 * 1.75 = 0.9275 m.
        bind_[Index(l.bone)] = l.offset * height_;
        bone.transform().SetLocalPosition(bind_[Index(l.bone)]);
        bone.transform().SetLocalRotation(Quat::Identity());
        bones_[Index(l.bone)] = &bone;
    }
}

// Lists the limb from its root joint to its end; SolveGoals and the goal getters rely on that
// order.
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
    // The end bone may have been destroyed, in which case a default value is returned.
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
    // Has to come before the name is moved from below. Forgetting the name lets a later failure to
    // find it be reported again.
    warned_.erase(name);
    motions_[std::move(name)] = std::move(motion);
    // Outdates the prepared table, where this name may still stand as a null entry.
    ++motionsVersion_;
}

bool HumanoidRig::HasMotion(std::string_view name) const {
    return motions_.find(std::string(name)) != motions_.end();
}

void HumanoidRig::WarnUnknownMotion(const std::string& name) const {
    if (!warned_.insert(name).second) return;
    log::Warning("HumanoidRig on \"" + gameObject().name() + "\": no motion named \"" + name +
                 "\"; holding the rest pose");
}

const HumanoidMotion* HumanoidRig::FindMotion(const std::string& name) const {
    // The pointer leads into motions_ itself; null tells the caller to use the rest pose.
    if (auto it = motions_.find(name); it != motions_.end()) return &it->second;
    WarnUnknownMotion(name);
    return nullptr;
}

void HumanoidRig::PrepareMotions(const std::shared_ptr<const AnimatorController>& controller) {
    if (!controller) return;
    // Cheap when neither the controller nor the set of motions has changed, so it can be called
    // often.
    if (preparedFor_ == controller && preparedVersion_ == motionsVersion_) return;
    // Kept with the controller it was prepared for, so no other can come to its address.
    preparedFor_ = controller;
    preparedVersion_ = motionsVersion_;
    stateMotions_.clear();
    for (const AnimatorState& s : controller->states())
        stateMotions_.push_back(FindMotion(s.motion.empty() ? s.name : s.motion));
}

// Works with or without PrepareMotions: if the table belongs to another controller or an older set
// of motions, each state is looked up by name instead. With no state of positive weight the result
// is the rest pose.
HumanoidPose HumanoidRig::Evaluate(std::span<const AnimatorActiveState> states,
                                   const AnimatorController& controller) const {
    const bool prepared = preparedFor_.get() == &controller && preparedVersion_ == motionsVersion_;
    HumanoidPose pose;
    float accumulated = 0;
    for (const AnimatorActiveState& a : states) {
        if (a.weight <= 0 || a.state < 0 || a.state >= static_cast<int>(controller.states().size()))
            continue;
        const AnimatorState& s = controller.states()[a.state];
        MotionSample sample;
        // Looping time keeps its fraction, so 2.25 gives phase 0.25; other states hold their last
        // phase at 1.
        sample.phase = s.loop ? a.normalizedTime - std::floor(a.normalizedTime)
                              : maths::Clamp01(a.normalizedTime);
        sample.speedScale = a.speedScale;
        sample.height = height_;
        const HumanoidMotion* motion = prepared ? stateMotions_[static_cast<std::size_t>(a.state)]
                                                : FindMotion(s.motion.empty() ? s.name : s.motion);
        const HumanoidPose statePose = motion ? (*motion)(sample) : HumanoidPose{};
        // Blending one state at a time with its share of the weight so far keeps every
        // state's part proportional to its weight.
        accumulated += a.weight;
        // Weights 0.5, 0.3 and 0.2 give steps of 1, 0.375 and 0.2. The first step replaces the
        // rest pose entirely, and the later ones leave the first state 0.625 * 0.8 = 0.5. The
        // weights need not sum to 1.
        pose = HumanoidPose::Blend(pose, statePose, a.weight / accumulated);
    }
    return pose;
}

const std::array<Transform*, kHumanoidBoneCount>& HumanoidRig::BoneTransforms() {
    // Asking each bone whether it still lives costs a look into memory of its own, every frame
    // for every bone; objects go seldom.
    if (const std::uint64_t destroyed = world().destroyCount(); destroyed != bonesLookedAt_) {
        // The raw pointers hold until something is destroyed, so callers fetch this array anew on
        // each use.
        bonesLookedAt_ = destroyed;
        for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
            GameObject* b = bones_[i].get();
            boneTransforms_[i] = b ? &b->transform() : nullptr;
        }
    }
    return boneTransforms_;
}

void HumanoidRig::ApplyPose(const HumanoidPose& pose) {
    const auto& bones = BoneTransforms();
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
        Transform* b = bones[i];
        if (!b) continue;
        // Starting from the bind position each time keeps the hips offset from adding up over
        // frames.
        Vec3 p = bind_[i];
        if (i == Index(B::Hips)) p += pose.hipsOffset;
        b->SetLocalPosition(p);
        b->SetLocalRotation(pose.rotations[i]);
    }
}

namespace {

// Where a bone stands in the character's space.
struct BoneFrame {
    Vec3 position;
    Quat rotation;
};

// Each bone's parent bone by index, -1 for the hips (under the character itself).
constexpr std::array<int, kHumanoidBoneCount> kParents = [] {
    // Filled from the layout at compile time, so the hierarchy is written down in one place.
    std::array<int, kHumanoidBoneCount> parents{};
    for (const HumanoidBoneLayout& l : kLayout)
        parents[Index(l.bone)] = l.parent ? static_cast<int>(Index(*l.parent)) : -1;
    return parents;
}();

// Elbows bend back and a little out, knees forward; the hint sits well past the joint.
Vec3 HintOffset(IKGoal goal) {
    // Offsets are fractions of the height, as in the layout: 0.4 is 0.7 m for a figure of 1.75 m.
    switch (goal) {
        case IKGoal::LeftHand:
            return {-0.1f, -0.05f, -0.4f};
        case IKGoal::RightHand:
            return {0.1f, -0.05f, -0.4f};
        case IKGoal::LeftFoot:
        case IKGoal::RightFoot:
            return {0, 0, 0.4f};
    }
    return {};
}

}  // namespace

// Works in the character's space, so goal positions and rotations are taken relative to the
// character and not the world. Goals are handled in order, and a second goal for the same limb
// starts from what the first one left.
void HumanoidRig::SolveGoals(std::span<const RigGoal> goals) {
    if (goals.empty()) return;
    const auto& bones = BoneTransforms();
    // Worked out from the bones' local poses when first needed, parents first.
    std::array<BoneFrame, kHumanoidBoneCount> frames{};
    std::array<bool, kHumanoidBoneCount> known{};
    // The lambda receives itself as an argument so that it can recurse up to the hips. It
    // dereferences bones without a check, so call it only after present has passed.
    const auto frameOf = [&](auto& self, std::size_t i) -> BoneFrame {
        if (!known[i]) {
            const Transform& t = *bones[i];
            BoneFrame f{t.localPosition(), t.localRotation()};
            if (const int parent = kParents[i]; parent >= 0) {
                const BoneFrame p = self(self, static_cast<std::size_t>(parent));
                f = {p.position + p.rotation * f.position, p.rotation * f.rotation};
            }
            frames[i] = f;
            known[i] = true;
        }
        return frames[i];
    };
    // A goal needs its chain and every bone above it.
    const auto present = [&](std::size_t i) {
        for (int b = static_cast<int>(i); b >= 0; b = kParents[static_cast<std::size_t>(b)])
            if (!bones[static_cast<std::size_t>(b)]) return false;
        return true;
    };

    for (const RigGoal& g : goals) {
        const auto chain = Chain(g.goal);
        const std::size_t a = Index(chain[0]), m = Index(chain[1]), e = Index(chain[2]);
        // The end bone's ancestors include the rest of the chain, so this one test covers all
        // three bones.
        if (!present(e)) continue;
        Transform& rootT = *bones[a];
        Transform& midT = *bones[m];
        Transform& endT = *bones[e];
        // A chain starts at an upper arm or upper leg, whose parent is the chest or the hips, so
        // the index is not -1 here.
        const Quat aboveRotation = frameOf(frameOf, static_cast<std::size_t>(kParents[a])).rotation;
        BoneFrame root = frameOf(frameOf, a);
        BoneFrame mid = frameOf(frameOf, m);
        BoneFrame end = frameOf(frameOf, e);

        // A weight that is not finite counts as 0 and leaves the limb as the pose had it.
        const float pw = std::isfinite(g.positionWeight) ? maths::Clamp01(g.positionWeight) : 0.0f;
        if (pw > 0) {
            const Vec3 hint = mid.position + HintOffset(g.goal) * height_;
            // The weight moves the target and not the resulting angles: at 0.5 the limb reaches
            // for the point halfway between its posed end and the goal.
            const TwoBoneIKResult r = SolveTwoBoneIK(root.position, mid.position, end.position,
                                                     Lerp(end.position, g.position, pw), hint);
            // Each bone keeps the local rotation it is given, so what follows is worked out
            // from what it kept.
            rootT.SetLocalRotation(aboveRotation.Inverse() * (r.rootDelta * root.rotation));
            root.rotation = aboveRotation * rootT.localRotation();
            // The middle bone has already been carried round by the root, and its own turn comes
            // on top of that.
            const Quat midTurned = root.rotation * midT.localRotation();
            midT.SetLocalRotation(root.rotation.Inverse() * (r.midDelta * midTurned));
            mid.rotation = root.rotation * midT.localRotation();
            // The hand or foot keeps its local rotation and so turns with the limb; the rotation
            // goal below blends from here.
            end.rotation = mid.rotation * endT.localRotation();
        }
        const float rw = std::isfinite(g.rotationWeight) ? maths::Clamp01(g.rotationWeight) : 0.0f;
        // Runs without a position goal too, as mid and end then still hold the posed rotations.
        if (rw > 0)
            endT.SetLocalRotation(mid.rotation.Inverse() *
                                  Slerp(end.rotation, g.rotation.Normalized(), rw));
        // These three frames may be out of date now. The bones above were not touched, so their
        // frames stay valid for the next goal.
        known[a] = known[m] = known[e] = false;
    }
}

}  // namespace sup
