#pragma once
// The bones of the procedural humanoid, in parent-before-child order.

#include <cstddef>
#include <string_view>

namespace sup {

enum class HumanoidBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr std::size_t kHumanoidBoneCount =
    static_cast<std::size_t>(HumanoidBone::RightFoot) + 1;

constexpr std::size_t Index(HumanoidBone bone) {
    return static_cast<std::size_t>(bone);
}

// The bone's object name under the rig ("Hips", "LeftUpperArm", ...).
std::string_view BoneName(HumanoidBone bone);

}  // namespace sup
