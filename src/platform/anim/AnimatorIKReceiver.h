#pragma once
// Implemented by a component that sets inverse-kinematics goals: the animator on the same object
// calls it every animated frame, after the pose and before the goals are applied.

namespace sup {

class Animator;

class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnApplyIK(Animator& animator) = 0;
};

}  // namespace sup
