/*
 * Drives a humanoid rig through an Animator and checks where the limbs end up against the IK goals
 * set on it. A test sets goals, weights or flags on the animator, calls Step so that a frame runs
 * and moves the bones, and then reads the result back through the rig. Targets are written in the
 * character's own space and converted by the fixture, because the goal setters take world values.
 * Tests that compare with the animated pose first set the animator's speed to 0, so that the pose
 * recorded after one step still holds in later ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKReceiver.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace sup;
using test::Near;

namespace {

using H = HumanoidController;
using B = HumanoidBone;

constexpr IKGoal kGoals[] = {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot,
                             IKGoal::RightFoot};

// A customer turned away from the world axes, so any mix-up of local and world space shows.
class RigIK : public test::WorldFixture {
protected:
    RigIK() {
        root.transform().SetPosition({1, 0, 4});
        root.transform().SetRotation(Quat::AngleAxis(-65, Vec3::Up()));
        rig = &HumanoidRig::Build(root);
        animator = &root.AddComponent<Animator>(H::Create());
    }
    Vec3 World(Vec3 local) const { return root.transform().TransformPoint(local); }
    Vec3 Local(B b) const { return root.transform().InverseTransformPoint(Pos(b)); }
    Vec3 Pos(B b) const { return rig->bone(b)->transform().position(); }
    // Adding the four components of the rotation lets one isfinite call cover them all, since a
    // NaN or an infinity in any of them makes the sum non-finite.
    bool AllBonesFinite() const {
        for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
            const Transform& t = rig->bone(static_cast<B>(i))->transform();
            const Quat q = t.rotation();
            if (!test::IsFinite(t.position()) || !std::isfinite(q.x + q.y + q.z + q.w))
                return false;
        }
        return true;
    }

    // The world belongs to the base class, so it already exists when this initializer runs, and
    // the constructor body can then place the root and build on it. The two pointers below only
    // refer to what Build and AddComponent return; the fixture never deletes them.
    GameObject& root = world.CreateObject("customer");
    HumanoidRig* rig = nullptr;
    Animator* animator = nullptr;
};

// A reachable target near each limb's animated end, in the character's space.
Vec3 NearbyTarget(IKGoal goal) {
    switch (goal) {
        case IKGoal::LeftHand:
            return {-0.3f, 1.0f, 0.25f};
        case IKGoal::RightHand:
            return {0.35f, 1.05f, 0.2f};
        case IKGoal::LeftFoot:
            return {-0.12f, 0.15f, 0.25f};
        case IKGoal::RightFoot:
            return {0.1f, 0.12f, -0.2f};
    }
    // Reached only for a value outside the four cases, none of which kGoals holds.
    return {};
}

TEST_F(RigIK, PositionWeightBlendsBetweenPoseAndGoal) {
    animator->speed = 0;  // a still pose, so frames compare
    Step(2);
    for (IKGoal goal : kGoals) {
        SCOPED_TRACE(ToString(goal));
        // The goal is cleared and a frame is run before measuring, so that the recorded position
        // is the pose alone, with no target pulling on it.
        animator->ClearIKGoal(goal);
        Step(1);
        const Vec3 animated = rig->GoalPosition(goal);
        const Vec3 target = World(NearbyTarget(goal));
        animator->SetIKPosition(goal, target);
        // The target stays set while only the weight changes, so weight 0 has to give the pose
        // even though a target exists, and 0.5 has to give the midpoint between pose and target.
        for (float weight : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(weight);
            animator->SetIKPositionWeight(goal, weight);
            Step(1);
            EXPECT_TRUE(Near(rig->GoalPosition(goal), Lerp(animated, target, weight), 1e-3f));
        }
        // Going back to 0 shows that the blend starts from the animated pose each frame and does
        // not build on the last result. It also releases this limb before the next goal is
        // measured.
        animator->SetIKPositionWeight(goal, 0);
        Step(1);
        EXPECT_TRUE(Near(rig->GoalPosition(goal), animated, 1e-4f)) << "weight 0 is the pose again";
    }
}

TEST_F(RigIK, RotationWeightTurnsTheHandTowardsTheGoal) {
    animator->speed = 0;
    Step(1);
    const Quat animated = rig->GoalRotation(IKGoal::RightHand);
    // The Euler offset is applied after the character's own rotation, which makes the goal a world
    // rotation that is tilted relative to the turned character.
    const Quat goal = root.transform().rotation() * Quat::Euler(-30, 20, 80);
    animator->SetIKRotation(IKGoal::RightHand, goal);
    // No position goal or position weight is set here, so the rotation weight has to work without
    // them.
    for (float weight : {0.0f, 0.5f, 1.0f}) {
        animator->SetIKRotationWeight(IKGoal::RightHand, weight);
        Step(1);
        EXPECT_LT(Angle(rig->GoalRotation(IKGoal::RightHand), Slerp(animated, goal, weight)), 0.2f)
            << weight;
    }
}

TEST_F(RigIK, HandsReachTheCartHandleWhileWalking) {
    // A cart in front of the customer, with a grip point per hand on its handle.
    GameObject& cart = world.CreateObject("cart", &root);
    // With no rotation on the cart, the grips end up 0.62 - 0.3 = 0.32 in front of the customer at
    // height 1.0, and 0.22 to either side.
    cart.transform().SetLocalPosition({0, 0, 0.62f});
    cart.transform().SetLocalRotation(Quat::Identity());
    GameObject& leftGrip = world.CreateObject("leftGrip", &cart);
    GameObject& rightGrip = world.CreateObject("rightGrip", &cart);
    leftGrip.transform().SetLocalPosition({-0.22f, 1.0f, -0.3f});
    rightGrip.transform().SetLocalPosition({0.22f, 1.0f, -0.3f});
    leftGrip.transform().SetLocalRotation(Quat::Euler(0, 0, -90));
    rightGrip.transform().SetLocalRotation(Quat::Euler(0, 0, 90));

    animator->SetBool(H::kHandCarryCartWalk, true);
    for (IKGoal g : {IKGoal::LeftHand, IKGoal::RightHand}) {
        animator->SetIKPositionWeight(g, 1);
        animator->SetIKRotationWeight(g, 1);
    }
    // Turning by 0.5 a frame adds up to 45 degrees over the 90 frames, so the hands are checked
    // over many headings and phases of the walk.
    for (int frame = 0; frame < 90; ++frame) {
        // The customer walks and turns; the goals follow the grips each frame.
        root.transform().Translate(root.transform().forward() * (1.4f * test::kFrame));
        root.transform().Rotate({0, 0.5f, 0});
        // The grips must be read after the root has moved and turned, because they hang below it
        // through the cart. Read earlier, they would give last frame's place and the hands would
        // trail behind the handle.
        animator->SetIKPosition(IKGoal::LeftHand, leftGrip.transform().position());
        animator->SetIKRotation(IKGoal::LeftHand, leftGrip.transform().rotation());
        animator->SetIKPosition(IKGoal::RightHand, rightGrip.transform().position());
        animator->SetIKRotation(IKGoal::RightHand, rightGrip.transform().rotation());
        Step(1);
        // An ASSERT ends the test at the first frame where a hand misses, which keeps one fault
        // from being reported for the rest of the 90 frames.
        ASSERT_TRUE(Near(Pos(B::LeftHand), leftGrip.transform().position(), 1e-3f)) << frame;
        ASSERT_TRUE(Near(Pos(B::RightHand), rightGrip.transform().position(), 1e-3f)) << frame;
        EXPECT_LT(Angle(rig->GoalRotation(IKGoal::LeftHand), leftGrip.transform().rotation()),
                  0.2f);
        // Elbows bend back towards the body and stay outside the hands.
        EXPECT_LT(Local(B::LeftLowerArm).z, Local(B::LeftHand).z - 0.05f);
        EXPECT_LT(Local(B::RightLowerArm).z, Local(B::RightHand).z - 0.05f);
        // Left is negative x, so the two side checks mirror each other. The 0.02 lets an elbow sit
        // slightly inside its hand before the check fails.
        EXPECT_LT(Local(B::LeftLowerArm).x, Local(B::LeftHand).x + 0.02f);
        EXPECT_GT(Local(B::RightLowerArm).x, Local(B::RightHand).x - 0.02f);
    }
    EXPECT_EQ(animator->currentStateName(), "WalkWithCart");
}

TEST_F(RigIK, FeetGoalsBendTheKneesForward) {
    animator->speed = 0;
    // Both feet are asked to rise to 0.3 above the character's origin while the root stays where
    // it is, so the legs can only reach by folding. The foot targets are at z 0.05, so a knee
    // beyond 0.15 is clearly in front of its foot.
    const Vec3 leftTarget = World({-0.1f, 0.3f, 0.05f});
    const Vec3 rightTarget = World({0.1f, 0.3f, 0.05f});
    animator->SetIKPosition(IKGoal::LeftFoot, leftTarget);
    animator->SetIKPosition(IKGoal::RightFoot, rightTarget);
    animator->SetIKPositionWeight(IKGoal::LeftFoot, 1);
    animator->SetIKPositionWeight(IKGoal::RightFoot, 1);
    Step(2);
    EXPECT_TRUE(Near(Pos(B::LeftFoot), leftTarget, 1e-3f));
    EXPECT_TRUE(Near(Pos(B::RightFoot), rightTarget, 1e-3f));
    EXPECT_GT(Local(B::LeftLowerLeg).z, 0.15f) << "a crouch pushes the knees forward";
    EXPECT_GT(Local(B::RightLowerLeg).z, 0.15f);
}

TEST_F(RigIK, UnreachableGoalStretchesTheArmStraightAtIt) {
    // The targets lie ahead, up to the side, straight below and extremely far off, the last to
    // catch a loss of precision or an overflow in the distance maths.
    const std::vector<Vec3> targets = {{0, 1.4f, 5}, {-4, 3, 0}, {0, -10, 0}, {1e5f, 1e5f, 1e5f}};
    animator->SetIKPositionWeight(IKGoal::LeftHand, 1);
    for (const Vec3& local : targets) {
        const Vec3 target = World(local);
        animator->SetIKPosition(IKGoal::LeftHand, target);
        Step(1);
        ASSERT_TRUE(AllBonesFinite());
        // The animation is not stopped in this test, so the shoulder may move between steps and
        // has to be read again after each one.
        const Vec3 shoulder = Pos(B::LeftUpperArm);
        const Vec3 toTarget = (target - shoulder).Normalized();
        // Elbow and hand must both lie in the target's direction from the shoulder; the hand alone
        // could do so with a bent arm.
        EXPECT_TRUE(Near((Pos(B::LeftLowerArm) - shoulder).Normalized(), toTarget, 1e-3f));
        EXPECT_TRUE(Near((Pos(B::LeftHand) - shoulder).Normalized(), toTarget, 1e-3f));
        // However far the target is, the hand stops at the same distance from the shoulder, 0.34 *
        // 1.75 = 0.595.
        EXPECT_NEAR(Distance(Pos(B::LeftHand), shoulder), 0.34f * 1.75f, 1e-3f);
    }
}

TEST_F(RigIK, GoalWithoutTargetKeepsTheAnimatedPose) {
    animator->speed = 0;
    Step(1);
    const Vec3 animated = rig->GoalPosition(IKGoal::RightHand);
    // Full weights without a target must change nothing; otherwise the hand would be pulled to
    // whatever an unset goal holds.
    animator->SetIKPositionWeight(IKGoal::RightHand, 1);
    animator->SetIKRotationWeight(IKGoal::RightHand, 1);
    Step(1);
    EXPECT_TRUE(Near(rig->GoalPosition(IKGoal::RightHand), animated, 1e-5f));

    animator->SetIKPosition(IKGoal::RightHand, World({0.3f, 1.0f, 0.3f}));
    Step(1);
    // Confirms that the goal really moves the hand, without which the check after clearing would
    // prove nothing.
    EXPECT_FALSE(Near(rig->GoalPosition(IKGoal::RightHand), animated, 0.05f));
    animator->ClearIKGoal(IKGoal::RightHand);
    Step(1);
    EXPECT_TRUE(Near(rig->GoalPosition(IKGoal::RightHand), animated, 1e-5f));
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 1.0f)
        << "clearing keeps the weights";
}

TEST_F(RigIK, BadGoalInputIsRefusedAndWeightsClamp) {
    ScopedLogCapture capture;
    const Vec3 good = World({0.3f, 1.0f, 0.3f});
    // A valid goal goes in first, so that the refused NaN position has something it could have
    // overwritten.
    animator->SetIKPosition(IKGoal::RightHand, good);
    animator->SetIKPosition(IKGoal::RightHand, {NAN, 0, 0});
    animator->SetIKRotation(IKGoal::RightHand, {0, 0, 0, 0});
    animator->SetIKPositionWeight(IKGoal::RightHand, NAN);
    EXPECT_EQ(animator->GetIKPosition(IKGoal::RightHand), good);
    EXPECT_FALSE(animator->HasIKRotation(IKGoal::RightHand));
    // A NaN weight is refused and the earlier 0 stays, whereas finite weights outside 0..1 are
    // clamped, as 3 and -1 show below.
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 0.0f);
    EXPECT_TRUE(capture.Contains("IK position of RightHand is not a finite point"));
    EXPECT_TRUE(capture.Contains("IK rotation of RightHand is not a rotation"));
    EXPECT_TRUE(capture.Contains("IK position weight of RightHand is not a number"));

    animator->SetIKPositionWeight(IKGoal::RightHand, 3);
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 1.0f);
    animator->SetIKRotationWeight(IKGoal::RightHand, -1);
    EXPECT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 0.0f);
    // The position weight is now 1 with the valid goal in place, so these frames run the IK for
    // real and would spread any bad value that had been stored.
    Step(2);
    EXPECT_TRUE(AllBonesFinite());
}

// Sets the right hand's goal from inside the IK pass, like the carrying-pose component.
class GripFollower : public Component, public AnimatorIKReceiver {
public:
    explicit GripFollower(Vec3 target) : target_(target) {}
    // Runs inside the animator's IK pass, before the goals are applied, so a target set here moves
    // the hand in the same frame. The goal is set again on each call.
    void OnApplyIK(Animator& animator) override {
        ++calls;
        animator.SetIKPositionWeight(IKGoal::RightHand, 1);
        animator.SetIKPosition(IKGoal::RightHand, target_);
    }
    // Lets a test count passes: 1 after the first step and 5 after four more.
    int calls = 0;

private:
    Vec3 target_;
};

TEST_F(RigIK, ReceiversSetGoalsEveryFrameBeforeTheyApply) {
    const Vec3 target = World({0.25f, 0.95f, 0.35f});
    // Nothing registers the follower with the animator; being an enabled component on the same
    // object is enough for it to be called.
    auto& follower = root.AddComponent<GripFollower>(target);
    Step(1);
    EXPECT_EQ(follower.calls, 1);
    EXPECT_TRUE(Near(Pos(B::RightHand), target, 1e-3f))
        << "the goal set in the pass applies at once";
    Step(4);
    EXPECT_EQ(follower.calls, 5);

    follower.SetEnabled(false);
    Step(3);
    EXPECT_EQ(follower.calls, 5) << "a disabled receiver is not called";
    // The follower is enabled again while the animator is off, so that only the animator's state
    // can explain why the count stays at 5.
    animator->SetEnabled(false);
    follower.SetEnabled(true);
    Step(3);
    EXPECT_EQ(follower.calls, 5) << "a disabled animator runs no IK pass";
}

TEST_F(RigIK, ApplyIKOffLeavesTheAnimatedPose) {
    animator->speed = 0;
    Step(1);
    const Vec3 animated = rig->GoalPosition(IKGoal::LeftFoot);
    animator->SetIKPosition(IKGoal::LeftFoot, World({-0.1f, 0.3f, 0.3f}));
    animator->SetIKPositionWeight(IKGoal::LeftFoot, 1);
    // The target and the full weight stay set, so this flag alone decides that the foot keeps its
    // animated place.
    animator->applyIK = false;
    Step(1);
    EXPECT_TRUE(Near(rig->GoalPosition(IKGoal::LeftFoot), animated, 1e-5f));
}

}  // namespace
