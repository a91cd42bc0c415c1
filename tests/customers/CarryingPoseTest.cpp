// The carrying pose: which cart targets each customer type gets, what the inverse-kinematics
// pass gives the animator with and without targets, the cleaner's hands and hire sign, the bag's
// own path and the route drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/CubicBezier.h"
#include "customers/RigControl.h"
#include "customers/Rout.h"
#include "customers/ShoppingBag.h"
#include "customers/WasherMan.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"
#include "support/Steps.h"

namespace sup {
namespace {

// Checks how RigControl turns target objects into hand and foot goals on an Animator. The setters
// choose targets into IKPoints and switch ikActive on; the pass run in a stepped frame then copies
// the targets' places to the animator, so cases set targets, step and read the goals back.
// CarryingPose gives those cases one world, body, animator and rig. The hire sign, the bag's path
// and the route drawing are tested after that in worlds of their own.
constexpr IKGoal kGoals[] = {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot,
                             IKGoal::RightFoot};

// Places count as equal within 1e-4 units, which absorbs float rounding in transforms and curves.
bool Near(Vec3 a, Vec3 b) {
    return Distance(a, b) < 1e-4f;
}

// A customer with a rig and two cart kinds of targets, each target at its own place.
class CarryingPose : public ::testing::Test {
  protected:
    CarryingPose() {
        HumanoidRig::Build(body);
        animator = &body.AddComponent<Animator>(HumanoidController::Create());
        rig = &body.AddComponent<RigControl>();
        rig->animator = animator;
        // Sized before the loop, which fills the entries by index.
        rig->carts.resize(2);
        for (int kind = 0; kind < 2; ++kind) {
            RigControl::Carts& set = rig->carts[static_cast<std::size_t>(kind)];
            // The two kinds lie one unit apart in z, idle at 0.3 and 1.3 and moving at 0.5 and
            // 1.5, so a target taken from the wrong set is seen from its place.
            set.idleCase_IKPoints = {Point("idle" + std::to_string(kind), {0.3f, 1.0f, 0.3f + kind})};
            set.movingCase_IKPoints = {
                Point("moving" + std::to_string(kind), {0.35f, 1.05f, 0.5f + kind})};
        }
    }
    // Creates the point in the fixture's world and hands back a Ref that fits straight into a
    // target slot.
    Ref<GameObject> Point(const std::string& name, Vec3 at, Quat rotation = {}) {
        GameObject& point = world.CreateObject(name);
        point.transform().SetPositionAndRotation(at, rotation);
        return point;
    }

    // Has to stay above body, because members are initialised in the order they are declared and
    // body is created from world.
    World world;
    GameObject& body = world.CreateObject("customer");
    Animator* animator = nullptr;
    RigControl* rig = nullptr;
};

struct TypeCase {
    const char* name;
    int customerType;
    // 0 for type 1 and 1 for types 2 to 5.
    int cartKind;  // entry of carts
};

class CarryingPoseByType : public CarryingPose, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(CarryingPoseByType, TypeOneUsesTheFirstCartKindEveryOtherTypeTheSecond) {
    const TypeCase& c = GetParam();
    const auto& kind = rig->carts[static_cast<std::size_t>(c.cartKind)];
    // Set beforehand to show that the setters replace the right hand's target and leave this one
    // alone.
    rig->IKPoints.leftFoot = Point("foot", {0, 0, 0});

    rig->SetIKPointForEachCart_InIdleCase(c.customerType);
    EXPECT_TRUE(rig->ikActive);
    EXPECT_EQ(rig->IKPoints.rightHand, kind.idleCase_IKPoints[0]);

    // Switched off again so that the second setter has to turn it on itself.
    rig->ikActive = false;
    rig->SetIKPointForEachCartIn_MovingCase(c.customerType);
    EXPECT_TRUE(rig->ikActive);
    EXPECT_EQ(rig->IKPoints.rightHand, kind.movingCase_IKPoints[0]);
    EXPECT_TRUE(rig->IKPoints.leftFoot) << "the other targets keep their values";
}

INSTANTIATE_TEST_SUITE_P(Types, CarryingPoseByType,
                         ::testing::Values(TypeCase{"Type1", 1, 0}, TypeCase{"Type2", 2, 1},
                                           TypeCase{"Type3", 3, 1}, TypeCase{"Type4", 4, 1},
                                           TypeCase{"Type5", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarryingPose, TheIKPassPutsEveryTargetedGoalOnItsTarget) {
    // A turn of 40 degrees, since an unturned target could not show whether the rotation is
    // copied.
    const Quat turned = Quat::AngleAxis(40, Vec3::Up());
    rig->IKPoints.leftHand = Point("left", {-0.3f, 1.0f, 0.25f}, turned);
    rig->IKPoints.rightFoot = Point("rightFoot", {0.1f, 0.12f, -0.2f});
    // Type 3 uses the second kind, so the right hand should end at (0.3, 1.0, 1.3).
    rig->SetIKPointForEachCart_InIdleCase(3);
    test::StepFrames(world, 1);

    // All four goals get full weight, the untargeted left foot included; whether a goal has a
    // target is told by HasIKPosition alone.
    for (IKGoal goal : kGoals) {
        SCOPED_TRACE(ToString(goal));
        EXPECT_EQ(animator->GetIKPositionWeight(goal), 1);
        EXPECT_EQ(animator->GetIKRotationWeight(goal), 1);
    }
    const Vec3 idleTarget = rig->carts[1].idleCase_IKPoints[0]->transform().position();
    EXPECT_TRUE(Near(animator->GetIKPosition(IKGoal::RightHand), idleTarget));
    EXPECT_TRUE(Near(animator->GetIKPosition(IKGoal::LeftHand), {-0.3f, 1.0f, 0.25f}));
    // Compares by angle because a quaternion and its negation stand for the same rotation.
    EXPECT_LT(Angle(animator->GetIKRotation(IKGoal::LeftHand), turned), 0.01f);
    EXPECT_TRUE(animator->HasIKPosition(IKGoal::RightFoot));
    EXPECT_FALSE(animator->HasIKPosition(IKGoal::LeftFoot)) << "no target, no goal";

    // A target that moves is followed on the next frame.
    rig->IKPoints.leftHand->transform().SetPosition({-0.2f, 1.1f, 0.4f});
    // The goal is written by the pass, so a moved target shows after another frame has run.
    test::StepFrames(world, 1);
    EXPECT_TRUE(Near(animator->GetIKPosition(IKGoal::LeftHand), {-0.2f, 1.1f, 0.4f}));
}

TEST_F(CarryingPose, AfterResetHandsEveryGoalKeepsFullWeightAndNoneHasATarget) {
    rig->IKPoints.leftHand = Point("left", {-0.3f, 1.0f, 0.25f});
    rig->SetIKPointForEachCartIn_MovingCase(1);
    test::StepFrames(world, 1);
    // Proves that there was a target to lose; otherwise the checks after the reset could pass for
    // nothing.
    ASSERT_TRUE(animator->HasIKPosition(IKGoal::RightHand));

    rig->ResetHands();
    // The reset empties the hands but leaves the pass running, which is why the weights below are
    // still 1.
    EXPECT_TRUE(rig->ikActive);
    test::StepFrames(world, 1);
    for (IKGoal goal : kGoals) {
        SCOPED_TRACE(ToString(goal));
        EXPECT_EQ(animator->GetIKPositionWeight(goal), 1);
        EXPECT_EQ(animator->GetIKRotationWeight(goal), 1);
        // The places written a frame earlier must be gone as well, not just the targets in
        // IKPoints.
        EXPECT_FALSE(animator->HasIKPosition(goal));
        EXPECT_FALSE(animator->HasIKRotation(goal));
    }
}

TEST_F(CarryingPose, WithIKOffOnlyTheRightHandLetsGo) {
    rig->IKPoints.leftHand = Point("left", {-0.3f, 1.0f, 0.25f});
    rig->SetIKPointForEachCartIn_MovingCase(2);
    test::StepFrames(world, 1);
    // Switched off after one active pass, so that there are weights and places from that pass to
    // keep.
    rig->ikActive = false;
    test::StepFrames(world, 1);
    // The pass still acts when IK is off: it takes the right hand's weights to 0 and leaves the
    // other goals as they were.
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 0);
    EXPECT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 0);
    for (IKGoal goal : {IKGoal::LeftHand, IKGoal::LeftFoot, IKGoal::RightFoot}) {
        SCOPED_TRACE(ToString(goal));
        EXPECT_EQ(animator->GetIKPositionWeight(goal), 1) << "left as the last pass set it";
    }
    EXPECT_TRUE(animator->HasIKPosition(IKGoal::LeftHand));
}

TEST_F(CarryingPose, ADisabledAnimatorIsLeftAlone) {
    rig->SetIKPointForEachCartIn_MovingCase(1);
    animator->SetEnabled(false);
    // Called directly instead of through a frame, so the check for a disabled animator inside
    // OnApplyIK itself is what gets tested.
    rig->OnApplyIK(*animator);
    // No pass has run yet in this case, so weight 0 and no place mean that the call wrote nothing.
    EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 0);
    EXPECT_FALSE(animator->HasIKPosition(IKGoal::RightHand));
}

TEST_F(CarryingPose, TheCleanerHoldsHisMachineFromTheFirstFrame) {
    GameObject& cleaner = world.CreateObject("cleaner");
    HumanoidRig::Build(cleaner);
    Animator& cleanerAnimator = cleaner.AddComponent<Animator>(HumanoidController::Create());
    RigControl& cleanerRig = cleaner.AddComponent<RigControl>();
    cleanerRig.animator = cleanerAnimator;
    // No setter is called for the cleaner: with this flag on, the first frame takes his targets
    // and switches ikActive on.
    cleanerRig.isClearnerMan = true;
    // The order matters: entry 0 goes to the right hand and entry 1 to the left.
    cleanerRig.washerMan.IdleCaseWasherMachine_IKPoints = {Point("right", {0.3f, 0.9f, 0.4f}),
                                                           Point("left", {-0.3f, 0.9f, 0.4f})};
    test::StepFrames(world, 1);
    EXPECT_TRUE(cleanerRig.ikActive);
    EXPECT_TRUE(Near(cleanerAnimator.GetIKPosition(IKGoal::RightHand), {0.3f, 0.9f, 0.4f}));
    EXPECT_TRUE(Near(cleanerAnimator.GetIKPosition(IKGoal::LeftHand), {-0.3f, 0.9f, 0.4f}));
    EXPECT_FALSE(cleanerAnimator.HasIKPosition(IKGoal::LeftFoot));
}

TEST(HireSign, TurnsWithThePlayerButNeverTilts) {
    World world;
    GameObject& sign = world.CreateObject("hireMe");
    sign.transform().SetPosition({2, 2.4f, 3});
    GameObject& player = world.CreateObject("player");
    WasherMan& washer = world.CreateObject("washerMan").AddComponent<WasherMan>();
    washer.hireMe = sign;
    washer.player = player;
    // The facing is the flat offset from the sign to the player, at length 1. From the sign at (2,
    // 2.4, 3) to the player at (-1, 5, 0) it is (-3, 0, -3) before scaling; the difference in
    // height is dropped.
    const struct {
        Vec3 player;
        Vec3 facing;  // the sign's forward, flat
    } cases[] = {
        {{2, 1.6f, 8}, {0, 0, 1}},
        {{7, 0, 3}, {1, 0, 0}},
        {{-1, 5, 0}, Vec3{-3, 0, -3}.Normalized()},
    };
    for (const auto& c : cases) {
        player.transform().SetPosition(c.player);
        test::StepFrames(world, 1);
        const Vec3 forward = sign.transform().forward();
        EXPECT_TRUE(Near(forward, c.facing))
            << forward.x << " " << forward.y << " " << forward.z;
    }
    // Straight below the sign there is no heading: it keeps the last one.
    player.transform().SetPosition({2, 0, 3});
    // The flat offset is now zero and has no direction, so the sign must still face as in the last
    // case.
    test::StepFrames(world, 1);
    EXPECT_TRUE(Near(sign.transform().forward(), cases[2].facing));
}

TEST(ShoppingBagPath, GoesRoundTheBagWaypointsInThreeSecondsAndComesBack) {
    World world;
    CartsManager& carts = world.CreateObject("CartsManager").AddComponent<CartsManager>();
    // With the bag's start at (0, 1, 1) these form a ring of radius 1 around (1, 1, 1), so the
    // closed path ends far from none of its points but exactly at the start.
    const std::vector<Vec3> points = {{1, 1, 0}, {2, 1, 1}, {1, 1, 2}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject& point = world.CreateObject("waypoint" + std::to_string(i));
        point.transform().SetPosition(points[i]);
        // The waypoints are in place before the bag's first frame, after which the path is
        // expected to hold them.
        carts.shoppigBagWaypoints.push_back(point);
    }
    GameObject& bag = world.CreateObject("bag");
    bag.transform().SetPosition({0, 1, 1});
    ShoppingBag& path = bag.AddComponent<ShoppingBag>();
    test::StepFrames(world, 1);
    ASSERT_EQ(path.GetWaypoints().size(), 3u);
    EXPECT_TRUE(Near(path.GetWaypoints()[1], points[1]));

    bool passedSecond = false;
    // The condition returns false every time, so the full 2.9 seconds run and the lambda serves to
    // watch the bag on the way.
    test::StepUntil(
        world,
        [&] {
            // The bag is seen once per step and may not land exactly on the waypoint, hence the
            // wider 0.05.
            passedSecond = passedSecond || Distance(bag.transform().position(), points[1]) < 0.05f;
            return false;
        },
        2.9f);
    EXPECT_TRUE(passedSecond) << "the path goes through the waypoints";
    EXPECT_FALSE(Near(bag.transform().position(), {0, 1, 1})) << "not yet round";
    // 2.9 + 0.2 seconds goes past the 3 of the path, so the bag has to be at rest at its start and
    // not on a second round.
    test::StepSeconds(world, 0.2f);
    EXPECT_TRUE(Near(bag.transform().position(), {0, 1, 1})) << "closed: back at its start";
}

TEST(RouteDrawing, SpheresAlongTheCurveAndTheTwoHandleLines) {
    World world;
    Rout& rout = world.CreateObject("rout").AddComponent<Rout>();
    // Asked for before any control point is set, so the drawing has to cope with empty references.
    EXPECT_TRUE(rout.OnDrawGizmos().spheres.empty()) << "nothing while points are missing";
    const Vec3 p[] = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject& point = world.CreateObject("control" + std::to_string(i));
        point.transform().SetPosition(p[i]);
        rout.controlPoints[static_cast<std::size_t>(i)] = point;
    }
    rout.gizmosRadius = 0.2f;
    // The same places are expected with both settings; the colours alone may differ.
    for (bool changeColor : {false, true}) {
        SCOPED_TRACE(changeColor);
        rout.changeColor = changeColor;
        const Rout::Drawing d = rout.OnDrawGizmos();
        // 21 spheres are 20 equal steps of 0.05 with both ends included, which puts sphere 10 at t
        // = 0.5.
        ASSERT_EQ(d.spheres.size(), 21u);
        EXPECT_TRUE(Near(d.spheres.front().position, p[0]));
        EXPECT_TRUE(Near(d.spheres[10].position, CubicBezier(p[0], p[1], p[2], p[3], 0.5f)));
        // Worked by hand, apart from CubicBezier: at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so
        // x = (9 + 3) / 8 = 1.5, y = (6 + 6) / 8 = 1.5 and z = 1/8.
        EXPECT_TRUE(Near(d.spheres[10].position, {1.5f, 1.5f, 0.125f}));
        EXPECT_TRUE(Near(d.spheres.back().position, p[3]));
        // After drawing, this field is left holding the place of the last sphere.
        EXPECT_TRUE(Near(rout.gizmosPositions, p[3]));
        EXPECT_EQ(d.spheres.front().colour, Rout::GizmoColour::Default);
        // The first sphere keeps the default colour even with changeColor on; the second is the
        // one that turns green.
        EXPECT_EQ(d.spheres[1].colour,
                  changeColor ? Rout::GizmoColour::Green : Rout::GizmoColour::Default);
        EXPECT_EQ(d.spheres[5].radius, 0.2f);
        ASSERT_EQ(d.lines.size(), 2u);
        // The lines join each end of the curve to its own handle, 0 to 1 and 2 to 3, and none
        // joins the two handles.
        EXPECT_TRUE(Near(d.lines[0].from, p[0]) && Near(d.lines[0].to, p[1]));
        EXPECT_TRUE(Near(d.lines[1].from, p[2]) && Near(d.lines[1].to, p[3]));
    }
}

}  // namespace
}  // namespace sup
