#pragma once
// One frame of the humanoid: every bone's rotation relative to its bind pose, and how far the
// hips sit from their bind position (the walk's bob).

#include <array>

#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"

namespace sup {

struct HumanoidPose {
    std::array<Quat, kHumanoidBoneCount> rotations{};
    Vec3 hipsOffset{};

    Quat& operator[](HumanoidBone bone) { return rotations[Index(bone)]; }
    const Quat& operator[](HumanoidBone bone) const { return rotations[Index(bone)]; }

    // t = 0 gives a, t = 1 gives b; rotations are slerped, the offset is lerped.
    static HumanoidPose Blend(const HumanoidPose& a, const HumanoidPose& b, float t);
};

}  // namespace sup
