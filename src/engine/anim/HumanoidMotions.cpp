#include "platform/anim/HumanoidMotions.h"

#include <algorithm>
#include <cmath>

namespace sup::motions {

namespace {

using B = HumanoidBone;
constexpr float kTau = 2.0f * maths::Pi;

Quat Pitch(float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Right());
}
Quat Yaw(float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up());
}
Quat Roll(float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Forward());
}

// Stride grows with speed, within what a shop floor walk looks like.
float StrideScale(float speedScale) {
    return std::clamp(0.6f + 0.4f * speedScale, 0.5f, 1.4f);
}

// The legs of a walk cycle. Left leg forwardness is sin(w); a leg bends its knee most just
// after it pushes off (thigh still behind) and straightens before its heel lands, keeping its
// foot roughly level.
void WalkLegs(HumanoidPose& pose, float w, float stride, float height) {
    const float thigh = 24.0f * stride;
    const float knee = 35.0f * stride;
    const float left = std::sin(w);
    const float leftSwing = std::max(0.0f, std::cos(w + maths::Pi / 3));
    const float rightSwing = std::max(0.0f, -std::cos(w + maths::Pi / 3));
    const float leftThigh = -thigh * left;
    const float rightThigh = thigh * left;
    const float leftKnee = 5.0f + knee * leftSwing;
    const float rightKnee = 5.0f + knee * rightSwing;
    pose[B::LeftUpperLeg] = Pitch(leftThigh);
    pose[B::RightUpperLeg] = Pitch(rightThigh);
    pose[B::LeftLowerLeg] = Pitch(leftKnee);
    pose[B::RightLowerLeg] = Pitch(rightKnee);
    pose[B::LeftFoot] = Pitch(-0.8f * (leftThigh + leftKnee));
    pose[B::RightFoot] = Pitch(-0.8f * (rightThigh + rightKnee));
    // Highest as the legs pass each other, lowest with the legs apart: twice a cycle.
    pose.hipsOffset = {0, 0.008f * height * stride * std::cos(2.0f * w), 0};
    // The hip of the leading leg comes forward, the chest turns against it.
    pose[B::Hips] = Yaw(5.0f * stride * left);
    pose[B::Chest] = Yaw(-8.0f * stride * left);
}

}  // namespace

HumanoidPose Rest(const MotionSample&) {
    return {};
}

HumanoidPose Idle(const MotionSample& sample) {
    HumanoidPose pose;
    const float w = kTau * sample.phase;
    const float breath = std::sin(w);
    const float sway = std::sin(w + 0.5f * maths::Pi);
    // The upper body sways over still feet.
    pose[B::Spine] = Roll(0.8f * sway);
    pose[B::Chest] = Pitch(-1.5f * breath);
    pose[B::Head] = Pitch(1.0f * sway);
    // Arms hang a little away from the body and rise with each breath.
    pose[B::LeftUpperArm] = Roll(-4.0f - 1.0f * breath);
    pose[B::RightUpperArm] = Roll(4.0f + 1.0f * breath);
    pose[B::LeftLowerArm] = Pitch(-8.0f);
    pose[B::RightLowerArm] = Pitch(-8.0f);
    pose.hipsOffset = {0, 0.002f * sample.height * breath, 0};
    return pose;
}

HumanoidPose Walk(const MotionSample& sample) {
    HumanoidPose pose;
    const float w = kTau * sample.phase;
    const float stride = StrideScale(sample.speedScale);
    WalkLegs(pose, w, stride, sample.height);
    const float left = std::sin(w);
    // Each arm swings with the opposite leg.
    const float arm = 18.0f * stride;
    pose[B::LeftUpperArm] = Pitch(arm * left) * Roll(-3.0f);
    pose[B::RightUpperArm] = Pitch(-arm * left) * Roll(3.0f);
    pose[B::LeftLowerArm] = Pitch(-15.0f - 10.0f * std::max(0.0f, -left));
    pose[B::RightLowerArm] = Pitch(-15.0f - 10.0f * std::max(0.0f, left));
    pose[B::Spine] = Pitch(3.0f);
    pose[B::Head] = Pitch(-2.0f);
    return pose;
}

HumanoidPose WalkWithCart(const MotionSample& sample) {
    HumanoidPose pose;
    const float w = kTau * sample.phase;
    const float stride = 0.8f * StrideScale(sample.speedScale);
    WalkLegs(pose, w, stride, sample.height);
    const float left = std::sin(w);
    // Leaning into the handle, arms reaching forward with the elbows bent; the hands only rock.
    pose[B::Spine] = Pitch(8.0f);
    pose[B::Chest] = pose[B::Chest] * Pitch(4.0f);
    pose[B::Head] = Pitch(-10.0f);
    pose[B::LeftUpperArm] = Pitch(-50.0f + 2.0f * left) * Roll(5.0f);
    pose[B::RightUpperArm] = Pitch(-50.0f - 2.0f * left) * Roll(-5.0f);
    pose[B::LeftLowerArm] = Pitch(-35.0f);
    pose[B::RightLowerArm] = Pitch(-35.0f);
    pose[B::LeftHand] = Pitch(20.0f);
    pose[B::RightHand] = Pitch(20.0f);
    return pose;
}

}  // namespace sup::motions
