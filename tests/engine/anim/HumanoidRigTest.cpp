/*
 * Drives a humanoid skeleton through an animator and measures where the bones end up. The animator
 * picks states and their weights, the rig turns those into a pose by motion name, and the pose is
 * written to the bone objects, which the tests read after stepping the world. Most positions are
 * taken in the character's own space, because the fixture moves and turns the root. Missing
 * motions, a bad height and bones destroyed during play are covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidMotions.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace sup;
using test::Near;

namespace {

using H = HumanoidController;
using B = HumanoidBone;

class Rig : public test::WorldFixture {
protected:
    Rig() {
        // With the root away from the origin and turned by 40 degrees, a mix-up of world and local
        // space shows in the measured positions.
        root.transform().SetPosition({2, 0, -3});
        root.transform().SetRotation(Quat::AngleAxis(40, Vec3::Up()));
        rig = &HumanoidRig::Build(root);
        animator = &root.AddComponent<Animator>(H::Create());
    }
    // A bone's position in the character's own space (x right, y up, z forward).
    Vec3 Local(B b) const {
        // Undoes the root's position and turn, so limits such as z > 0.3 mean in front of the
        // character whichever way it faces.
        return root.transform().InverseTransformPoint(rig->bone(b)->transform().position());
    }

    // Declared below the constructor but initialised before its body runs, so the body can already
    // use it.
    GameObject& root = world.CreateObject("customer");
    HumanoidRig* rig = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Rig, BuildsNamedBonesInAHierarchyScaledToTheHeight) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
        const GameObject* bone = rig->bone(static_cast<B>(i));
        ASSERT_NE(bone, nullptr);
        EXPECT_EQ(bone->name(), BoneName(static_cast<B>(i)));
        EXPECT_TRUE(bone->IsChildOf(root));
        names.push_back(bone->name());
    }
    // std::unique drops only neighbouring duplicates, so the names must be sorted first; it
    // returns the end iterator when nothing was dropped.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "names are unique";
    EXPECT_EQ(root.FindChild("Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand"),
              rig->bone(B::LeftHand));
    EXPECT_EQ(root.FindChild("Hips/RightUpperLeg/RightLowerLeg/RightFoot"),
              rig->bone(B::RightFoot));

    // No height was passed to Build, so the default of 1.75 applies: the hips stand at 0.53 * 1.75
    // = 0.9275.
    EXPECT_NEAR(Local(B::Hips).y, 0.53f * 1.75f, 1e-4f);
    EXPECT_LT(Local(B::LeftHand).x, 0.0f) << "left is -x when facing +z";
    EXPECT_GT(Local(B::RightHand).x, 0.0f);
    EXPECT_GT(Local(B::Head).y, Local(B::Neck).y);
    EXPECT_NEAR(Local(B::LeftFoot).y, 0.04f * 1.75f, 1e-4f);

    GameObject& child = world.CreateObject("child");
    const HumanoidRig& small = HumanoidRig::Build(child, 1.2f);
    // This root was never moved, so world height can be read directly: 0.88 * 1.2 = 1.056.
    EXPECT_NEAR(small.bone(B::Head)->transform().position().y, 0.88f * 1.2f, 1e-4f);
}

TEST_F(Rig, BadHeightIsLoggedAndReplaced) {
    ScopedLogCapture capture;
    GameObject& o = world.CreateObject("odd");
    const HumanoidRig& r = HumanoidRig::Build(o, -2);
    EXPECT_FLOAT_EQ(r.height(), 1.75f);
    EXPECT_TRUE(capture.Contains("is not a positive number"));
}

TEST_F(Rig, RigAddedAsAComponentMakesItsBonesOnCreation) {
    GameObject& o = world.CreateObject("plain");
    const HumanoidRig& r = o.AddComponent<HumanoidRig>(1.6f);
    ASSERT_NE(r.bone(B::Head), nullptr);
    EXPECT_EQ(o.FindChild("Head"), r.bone(B::Head));
}

TEST_F(Rig, WalkCycleMovesTheFeetAlternately) {
    animator->SetBool(H::kSimpleWalk, true);
    // Lets the cross-fade from the starting state run out, so the samples below come from the walk
    // alone; the two assertions confirm it.
    StepSeconds(0.5f);
    ASSERT_EQ(animator->currentStateName(), "Walk");
    ASSERT_FALSE(animator->IsInTransition());

    std::vector<float> left, right, hips;
    for (int i = 0; i < 60; ++i) {  // one cycle at the reference speed
        Step(1);
        left.push_back(Local(B::LeftFoot).z);
        right.push_back(Local(B::RightFoot).z);
        hips.push_back(Local(B::Hips).y);
    }
    auto range = [](const std::vector<float>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    EXPECT_GT(range(left), 0.3f) << "each foot swings through a stride";
    EXPECT_GT(range(right), 0.3f);
    EXPECT_GT(range(hips), 0.01f) << "the hips bob";
    // When one foot is ahead of its mean place the other is behind its own.
    auto mean = [](const std::vector<float>& v) {
        float sum = 0;
        for (float x : v) sum += x;
        return sum / static_cast<float>(v.size());
    };
    const float leftMean = mean(left), rightMean = mean(right);
    float product = 0, leftSq = 0, rightSq = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Together these sums give the correlation of the two feet. If one foot were always as far
        // ahead of its mean as the other is behind, product would equal -leftSq and the ratio
        // would be -1; the limit of -0.9 leaves room for strides that are not exact mirrors.
        product += (left[i] - leftMean) * (right[i] - rightMean);
        leftSq += (left[i] - leftMean) * (left[i] - leftMean);
        rightSq += (right[i] - rightMean) * (right[i] - rightMean);
    }
    EXPECT_LT(product / std::sqrt(leftSq * rightSq), -0.9f);
    const auto leftFront = std::max_element(left.begin(), left.end()) - left.begin();
    const auto rightFront = std::max_element(right.begin(), right.end()) - right.begin();
    // Half of the 60 samples is 30. Peaks at 10 and 40 or at 55 and 25 both differ by 30, so a
    // cycle that starts mid-stride needs no wrap-around handling.
    EXPECT_NEAR(std::abs(leftFront - rightFront), 30, 3) << "half a cycle apart";
}

TEST_F(Rig, FasterWalkStridesFurther) {
    auto strideAt = [&](float speed) {
        animator->SetFloat(H::kSpeed, speed);
        // The bounds start far outside any real position, so the first sample replaces both.
        float lo = 1e9f, hi = -1e9f;
        // Two cycles at the reference speed, which leaves room for a slower walk to reach both
        // ends of its stride.
        for (int i = 0; i < 120; ++i) {
            Step(1);
            lo = std::min(lo, Local(B::LeftFoot).z);
            hi = std::max(hi, Local(B::LeftFoot).z);
        }
        return hi - lo;
    };
    animator->SetBool(H::kSimpleWalk, true);
    StepSeconds(0.5f);
    const float slow = strideAt(0.7f);
    const float fast = strideAt(2.0f);
    EXPECT_GT(fast, slow * 1.2f);
}

TEST_F(Rig, IdleKeepsTheFeetStillAndBreathes) {
    std::vector<float> chest;
    // Taken before the first step, so the idle motion is compared with the pose the rig was built
    // in.
    const Vec3 foot = Local(B::LeftFoot);
    for (int i = 0; i < 240; ++i) {
        Step(1);
        EXPECT_TRUE(Near(Local(B::LeftFoot), foot, 0.01f));
        // This is the x component of a quaternion, not an angle. For a small turn about x it is
        // about half the angle in radians, so the spread of 0.01 required below is roughly 1.1
        // degrees.
        chest.push_back(rig->bone(B::Chest)->transform().localRotation().x);
    }
    EXPECT_GT(*std::max_element(chest.begin(), chest.end()) -
                  *std::min_element(chest.begin(), chest.end()),
              0.01f);
}

TEST_F(Rig, WalkingWithACartHoldsTheHandsForward) {
    animator->SetBool(H::kHandCarryCartWalk, true);
    StepSeconds(0.5f);
    ASSERT_EQ(animator->currentStateName(), "WalkWithCart");
    for (int i = 0; i < 60; ++i) {
        Step(1);
        EXPECT_GT(Local(B::LeftHand).z, 0.3f);
        EXPECT_GT(Local(B::RightHand).z, 0.3f);
        EXPECT_GT(Local(B::LeftHand).y, 0.8f) << "at handle height, not hanging";
    }
}

TEST_F(Rig, CrossFadeBlendsThePoses) {
    const AnimatorController& c = *animator->controller();
    // The second value is the normalized time handed to the motion and the third is the blend
    // weight; the weights of the two states add up to 1.
    const AnimatorActiveState idle{c.FindState("Idle"), 0.2f, 0.7f, 1};
    const AnimatorActiveState walk{c.FindState("Walk"), 0.3f, 0.3f, 1};
    // Walk comes first here while the expected pose blends from idle towards walk by 0.3. Both
    // mean 0.7 idle and 0.3 walk, so the order of the list must not matter.
    const std::vector<AnimatorActiveState> both = {walk, idle};
    const HumanoidPose blended = rig->Evaluate(both, c);
    const HumanoidPose idlePose = motions::Idle({0.2f, 1, 1.75f});
    const HumanoidPose walkPose = motions::Walk({0.3f, 1, 1.75f});
    const HumanoidPose expected = HumanoidPose::Blend(idlePose, walkPose, 0.3f);
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i)
        EXPECT_LT(Angle(blended.rotations[i], expected.rotations[i]), 0.01f)
            << BoneName(static_cast<B>(i));
    EXPECT_TRUE(Near(blended.hipsOffset, expected.hipsOffset, 1e-5f));
    EXPECT_GT(Angle(walkPose[B::LeftUpperLeg], idlePose[B::LeftUpperLeg]), 5.0f)
        << "the two poses differ, so the blend shows";

    // Through the animator: halfway through the fade the thigh is between the two poses.
    animator->SetBool(H::kSimpleWalk, true);
    // Has to land inside the transition; if the fade length changes, the assertion below fails
    // before the thigh is compared.
    Step(7);
    ASSERT_TRUE(animator->IsInTransition());
    const Quat thigh = rig->bone(B::LeftUpperLeg)->transform().localRotation();
    // The walk at full weight, at the animator's current normalized time, gives the upper bound
    // for the blended thigh.
    const HumanoidPose pureWalk = rig->Evaluate(
        std::vector<AnimatorActiveState>{{c.FindState("Walk"), animator->normalizedTime(), 1, 1}},
        c);
    EXPECT_GT(Angle(thigh, Quat::Identity()), 0.5f);
    EXPECT_LT(Angle(thigh, Quat::Identity()),
              Angle(pureWalk[B::LeftUpperLeg], Quat::Identity()) - 0.5f);
}

TEST_F(Rig, UnknownMotionHoldsTheRestPoseAndWarnsOnce) {
    auto c = std::make_shared<AnimatorController>();
    // The state's name is also the key by which the rig looks up a motion, and none is registered
    // under this one yet.
    c->AddState({.name = "Dance"});
    ScopedLogCapture capture;
    animator->SetController(c);
    Step(5);
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i)
        EXPECT_EQ(rig->bone(static_cast<B>(i))->transform().localRotation(), Quat::Identity());
    int warnings = 0;
    // Each matching line adds 1, so unrelated warnings do not disturb the count. Five frames
    // without the motion must give a single line.
    for (const LogLine& l : capture.sink().Lines(LogLevel::Warning))
        warnings += l.text.find("no motion named \"Dance\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // Registering the motion is enough for the running state to pick it up; the controller is not
    // set again.
    rig->SetMotion("Dance", motions::Walk);
    Step(5);
    EXPECT_NE(rig->bone(B::LeftUpperLeg)->transform().localRotation(), Quat::Identity());
}

TEST_F(Rig, BonesDestroyedWhileItAnimatesAreLeftOut) {
    animator->SetBool(H::kSimpleWalk, true);
    animator->SetIKPositionWeight(IKGoal::LeftHand, 1);
    // IK targets are in world space, hence the conversion from the character's space. The goal
    // stays active while its arm is destroyed, so the IK step has to cope with the missing bones
    // too.
    animator->SetIKPosition(IKGoal::LeftHand, root.transform().TransformPoint({-0.3f, 1.0f, 0.25f}));
    Step(5);
    world.Destroy(*rig->bone(B::LeftLowerArm));  // and the hand with it
    // The lookups are checked only after a further step, so this test does not promise null
    // directly after Destroy.
    Step(1);
    EXPECT_EQ(rig->bone(B::LeftLowerArm), nullptr);
    EXPECT_EQ(rig->bone(B::LeftHand), nullptr);
    // A copy, not a reference, so it keeps the old rotation while the thigh moves on.
    const Quat thigh = rig->bone(B::LeftUpperLeg)->transform().localRotation();
    Step(10);
    EXPECT_NE(rig->bone(B::LeftUpperLeg)->transform().localRotation(), thigh)
        << "the rest of the body walks on";
}

}  // namespace
