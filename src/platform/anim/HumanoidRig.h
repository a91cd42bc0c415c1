#pragma once
// A procedural humanoid skeleton: bones as child objects of a character root (hips, spine,
// chest, neck, head, and upper/lower arm, hand, upper/lower leg, foot per side), sized for a
// height, posed each frame by the Animator from named motions, and bent towards hand and foot
// goals by two-bone IK (elbows bend back, knees forward).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/anim/AnimatorActiveState.h"
#include "platform/anim/HumanoidBone.h"
#include "platform/anim/HumanoidMotion.h"
#include "platform/anim/HumanoidPose.h"
#include "platform/anim/IKGoal.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class AnimatorController;
class GameObject;

// A bone of the bind pose: its parent (none for the character root) and its offset in the
// parent, as a fraction of the character's height.
struct HumanoidBoneLayout {
    HumanoidBone bone;
    std::optional<HumanoidBone> parent;
    Vec3 offset;
};
// Parents before children, one entry per bone: the proportions every humanoid shares.
std::span<const HumanoidBoneLayout> HumanoidLayout();

class HumanoidRig : public Component {
public:
    // Adds the rig to root and creates its bones at once, the feet at root's origin. A height
    // that is not a positive finite number is logged and replaced by the default 1.75 m.
    static HumanoidRig& Build(GameObject& root, float height = 1.75f);

    explicit HumanoidRig(float height = 1.75f);

    float height() const { return height_; }
    // Null if the bone's object was destroyed.
    GameObject* bone(HumanoidBone b) const { return bones_[Index(b)].get(); }
    // The bone's position in its parent in the bind pose.
    Vec3 bindPosition(HumanoidBone b) const { return bind_[Index(b)]; }
    // The three bones a goal moves: root (upper arm, upper leg), middle and end (hand, foot).
    static std::array<HumanoidBone, 3> Chain(IKGoal goal);
    // Where the goal's end bone is now, in the world.
    Vec3 GoalPosition(IKGoal goal) const;
    Quat GoalRotation(IKGoal goal) const;

    // Motions by name; "Idle", "Walk", "WalkWithCart" and "Rest" are built in. A state whose
    // motion is unknown holds the rest pose (warned once per name).
    void SetMotion(std::string name, HumanoidMotion motion);
    bool HasMotion(std::string_view name) const;

    // The pose of the weighted states of a controller (cross-fades blend their poses).
    HumanoidPose Evaluate(std::span<const AnimatorActiveState> states,
                          const AnimatorController& controller) const;
    void ApplyPose(const HumanoidPose& pose);
    // Pulls a limb towards a world target: positionWeight 0 leaves it, 1 puts the end on the
    // target when in reach (else the limb points straight at it). The end bone then turns
    // towards `rotation` by rotationWeight. Call after ApplyPose.
    void SolveGoal(IKGoal goal, Vec3 target, float positionWeight, Quat rotation,
                   float rotationWeight);

    // A rig added with AddComponent makes its bones here.
    void Awake() override;

private:
    void CreateBones();
    Vec3 Hint(IKGoal goal) const;
    void WarnUnknownMotion(const std::string& name) const;

    float height_;
    bool built_ = false;
    std::array<Ref<GameObject>, kHumanoidBoneCount> bones_{};
    std::array<Vec3, kHumanoidBoneCount> bind_{};
    std::unordered_map<std::string, HumanoidMotion> motions_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace sup
