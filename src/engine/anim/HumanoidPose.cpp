/*
 * Mixes two poses bone by bone, returning either one unchanged when t is at or beyond its end of
 * the range.
 */
#include "platform/anim/HumanoidPose.h"

namespace sup {

HumanoidPose HumanoidPose::Blend(const HumanoidPose& a, const HumanoidPose& b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    HumanoidPose out;
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i)
        out.rotations[i] = Slerp(a.rotations[i], b.rotations[i], t);
    out.hipsOffset = Lerp(a.hipsOffset, b.hipsOffset, t);
    return out;
}

}  // namespace sup
