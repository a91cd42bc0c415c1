#pragma once
// A procedural humanoid skeleton: bones as child objects of a character root (hips, spine,
// chest, neck, head, and upper/lower arm, hand, upper/lower leg, foot per side), sized for a
// height, posed each frame by the Animator from named motions, and bent towards hand and foot
// goals by two-bone IK (elbows bend back, knees forward).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
class Transform;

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
    // motion is unknown holds the rest pose (warned once per name). A motion is a pure function
    // of its sample: rigs are posed side by side on several threads.
    void SetMotion(std::string name, HumanoidMotion motion);
    bool HasMotion(std::string_view name) const;

    // Finds the motion of each of the controller's states once, so Evaluate looks up no name
    // (and warns of none) while rigs pose side by side. Again only when the motions change.
    void PrepareMotions(const std::shared_ptr<const AnimatorController>& controller);
    // The pose of the weighted states of a controller (cross-fades blend their poses).
    HumanoidPose Evaluate(std::span<const AnimatorActiveState> states,
                          const AnimatorController& controller) const;
    void ApplyPose(const HumanoidPose& pose);

    // A goal in the character's own space (the rig's object's local space).
    struct RigGoal {
        IKGoal goal = IKGoal::LeftHand;
        Vec3 position{};
        float positionWeight = 0;
        Quat rotation{};
        float rotationWeight = 0;
    };
    // Pulls each goal's limb towards its target, in order: positionWeight 0 leaves it, 1 puts
    // the end on the target when in reach (else the limb points straight at it). The end bone
    // then turns towards the goal's rotation by rotationWeight. Call after ApplyPose. Reads and
    // writes only the rig's bones.
    void SolveGoals(std::span<const RigGoal> goals);

    // A rig added with AddComponent makes its bones here.
    void Awake() override;

private:
    friend class AnimationSystem;

    void CreateBones();
    // The bones' transforms (null for a bone that is gone), looked at again only after objects
    // were destroyed.
    const std::array<Transform*, kHumanoidBoneCount>& BoneTransforms();
    void WarnUnknownMotion(const std::string& name) const;
    const HumanoidMotion* FindMotion(const std::string& name) const;

    float height_;
    bool built_ = false;
    std::array<Ref<GameObject>, kHumanoidBoneCount> bones_{};
    std::array<Vec3, kHumanoidBoneCount> bind_{};
    std::array<Transform*, kHumanoidBoneCount> boneTransforms_{};
    std::uint64_t bonesLookedAt_ = ~std::uint64_t{0};  // the world's destroy count then
    std::unordered_map<std::string, HumanoidMotion> motions_;
    std::uint64_t motionsVersion_ = 0;  // grows with every SetMotion
    mutable std::unordered_set<std::string> warned_;
    // The motion of each state of the controller prepared for (null: unknown), as of a version.
    std::shared_ptr<const AnimatorController> preparedFor_;
    std::uint64_t preparedVersion_ = 0;
    std::vector<const HumanoidMotion*> stateMotions_;
    std::uint64_t posedInPass_ = 0;  // the animation system's last pass that posed this rig
};

}  // namespace sup
