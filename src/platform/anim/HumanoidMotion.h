#pragma once
// A procedural motion of the humanoid: a function from where it is in its cycle to a pose.

#include <functional>

#include "platform/anim/HumanoidPose.h"

namespace sup {

struct MotionSample {
    float phase = 0;  // 0..1 through one cycle
    float speedScale =
        1;  // the state's speed relative to its reference (a faster walk strides further)
    float height = 1.75f;  // the character's height in metres
};

using HumanoidMotion = std::function<HumanoidPose(const MotionSample&)>;

}  // namespace sup
