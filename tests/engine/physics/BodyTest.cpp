/*
 * Drives rigid bodies through the physics world and checks where they end up: settling,
 * tunnelling, drag, frozen axes, type changes, pushing, layers, shape offsets and waking. Each
 * test creates its bodies, sets velocities or poses, steps the world a fixed number of times and
 * then reads the state back. Expected values come from the fixed step of 0.02 s, so changing that
 * step or a step count means working the numbers out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsFixture.h"

namespace sup::test {
namespace {

class BodyTest : public PhysicsFixture {
  protected:
    // A counter whose top is at y = 1.
    BodyId Counter() { return Box(BodyType::Static, {0, 0.5f, 0}, {1, 0.5f, 1}, 1); }

    // One drag value feeds both the linear and the angular drag, so a case with drag damps sliding
    // and spinning alike.
    BodyId Product(Vec3 position, float drag, bool continuous) {
        BodyDesc d;
        d.shape = ShapeDesc::Box({0.1f, 0.1f, 0.1f});
        d.type = BodyType::Dynamic;
        d.position = position;
        d.mass = 0.5f;
        d.linearDrag = drag;
        d.angularDrag = drag;
        d.continuousCollision = continuous;
        return world->CreateBody(d);
    }
};

struct SettleCase {
    const char* name;
    float drag;
    bool continuous;
};

class SettleTest : public BodyTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettleTest, DroppedBoxComesToRestOnTheCounterTop) {
    Counter();
    const BodyId box = Product({0.2f, 2, -0.1f}, GetParam().drag, GetParam().continuous);
    Steps(200);
    const Vec3 p = world->Position(box);
    // The counter top at 1 plus the box's half height of 0.1 gives 1.1. The x and z checks catch a
    // box that drifts sideways while settling.
    EXPECT_NEAR(p.y, 1.1f, 0.005f) << "bottom face on the counter top";
    EXPECT_NEAR(p.x, 0.2f, 0.005f);
    EXPECT_NEAR(p.z, -0.1f, 0.005f);
    EXPECT_LT(world->LinearVelocity(box).Length(), 0.01f);
    EXPECT_LT(world->AngularVelocity(box).Length(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettleTest,
                         ::testing::Values(SettleCase{"Plain", 0, false},
                                           SettleCase{"DragAndContinuous", 2.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TunnelCase {
    const char* name;
    bool continuous;
    // The expected outcome, not a setting: true when the ball must still be above the plate's
    // centre at the end.
    bool staysAbove;
};

class TunnelTest : public BodyTest, public ::testing::WithParamInterface<TunnelCase> {};

// A 2 cm ball at 60 m/s moves 1.2 m a step: far more than the 1 cm plate it meets.
TEST_P(TunnelTest, FastSmallBodyAndThinPlate) {
    Box(BodyType::Static, {0, 0, 0}, {2, 0.005f, 2}, 1);
    BodyDesc d;
    d.shape = ShapeDesc::Sphere(0.02f);
    d.type = BodyType::Dynamic;
    d.position = {0, 3, 0};
    d.mass = 0.05f;
    d.continuousCollision = GetParam().continuous;
    const BodyId ball = world->CreateBody(d);
    // Starting at y = 3, the ball is near 1.8, 0.6 and then -0.6 after successive steps. No step
    // ends with it touching the plate, so a check made at those positions alone cannot see the
    // hit.
    world->SetLinearVelocity(ball, {0, -60, 0});
    Steps(30);
    EXPECT_EQ(world->Position(ball).y > 0, GetParam().staysAbove) << world->Position(ball).y;
}

INSTANTIATE_TEST_SUITE_P(Ccd, TunnelTest,
                         ::testing::Values(TunnelCase{"WithoutSweepTunnels", false, false},
                                           TunnelCase{"WithSweepIsStopped", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, DragSlowsByOneOverOnePlusDragTimesDt) {
    // Gravity is off so that drag is the one thing changing the speed.
    world->SetGravity({0, 0, 0});
    const BodyId box = Product({0, 0, 0}, 2.5f, false);
    world->SetLinearVelocity(box, {10, 0, 0});
    Steps(10);
    // Each step divides the speed by 1 + 2.5 * 0.02 = 1.05, so ten steps take 10 m/s down to about
    // 6.14. An exponential decay would give about 6.07 and fail the tolerance.
    EXPECT_NEAR(world->LinearVelocity(box).x, 10.0f / std::pow(1.05f, 10.0f), 1e-3f);
    EXPECT_FLOAT_EQ(world->LinearDrag(box), 2.5f);
}

struct ConstraintCase {
    const char* name;
    BodyConstraints constraints;
    bool rotationKept;
    bool heightKept;
};

class ConstraintTest : public BodyTest, public ::testing::WithParamInterface<ConstraintCase> {};

// A box tilted 30 degrees lands on one edge of a floor; free, it topples flat.
TEST_P(ConstraintTest, FrozenAxesStayFrozen) {
    Floor();
    BodyDesc d;
    d.shape = ShapeDesc::Box({0.5f, 0.1f, 0.3f});
    d.type = BodyType::Dynamic;
    d.position = {0, 1, 0};
    // Tilted by 30 degrees, the box has its lowest edge about 0.34 m below its centre, so from y =
    // 1 it falls before it touches the floor. Lying flat means turning back by about 30 degrees,
    // hence the limit of 20 below.
    d.rotation = Quat::AngleAxis(30, Vec3::Forward());
    d.constraints = GetParam().constraints;
    const BodyId box = world->CreateBody(d);
    Steps(150);
    const float turned = Angle(world->Rotation(box), d.rotation);
    if (GetParam().rotationKept) {
        EXPECT_LT(turned, 0.1f);
    } else {
        EXPECT_GT(turned, 20.0f);
    }
    EXPECT_EQ(std::abs(world->Position(box).y - 1.0f) < 1e-4f, GetParam().heightKept);
}

// FrozenHeight expects the rotation to be kept although it does not freeze it: the box never comes
// down to the floor, so nothing turns it. FrozenRotation still falls, so its height changes.
INSTANTIATE_TEST_SUITE_P(
    Flags, ConstraintTest,
    ::testing::Values(ConstraintCase{"Free", BodyConstraints::None, false, false},
                      ConstraintCase{"FrozenRotation", BodyConstraints::FreezeRotation, true,
                                     false},
                      ConstraintCase{"FrozenHeight", BodyConstraints::FreezePositionY, true, true},
                      ConstraintCase{"FrozenAll", BodyConstraints::FreezeAll, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, KinematicAndDynamicSwitchBothWays) {
    const BodyId box = Product({0, 10, 0}, 0, false);
    Steps(25);
    // Half a second of free fall gives about -4.9 m/s. The box must really be moving here, or the
    // hold that follows would prove nothing about its speed being dropped.
    ASSERT_LT(world->LinearVelocity(box).y, -4.0f);

    world->SetBodyType(box, BodyType::Kinematic);
    EXPECT_EQ(world->GetBodyType(box), BodyType::Kinematic);
    const Vec3 held = world->Position(box);
    Steps(25);
    EXPECT_NEAR(Distance(world->Position(box), held), 0.0f, 1e-5f) << "gravity no longer acts";
    // This carries the box 3 m along x in one step, which as a velocity would be 150 m/s. The
    // checks after the switch back to dynamic would show it if that speed were kept.
    world->SetPose(box, {3, 8, 0}, Quat{});
    world->Step(kDt);
    EXPECT_NEAR(Distance(world->Position(box), {3, 8, 0}), 0.0f, 1e-5f);

    world->SetBodyType(box, BodyType::Dynamic);
    EXPECT_EQ(world->GetBodyType(box), BodyType::Dynamic);
    world->Step(kDt);
    // One step of gravity from rest gives about -0.196 m/s.
    EXPECT_NEAR(world->LinearVelocity(box).y, -9.81f * kDt, 1e-3f)
        << "let go at rest, not at the speed it was carried";
    EXPECT_NEAR(world->LinearVelocity(box).x, 0.0f, 1e-4f);
    Steps(25);
    // From y = 8, the 26 dynamic steps make the box fall a little over 1.3 m, to below 7.
    EXPECT_LT(world->Position(box).y, 7.0f);
}

// The parameter is the number of extra triggers in the world.
class PushTest : public BodyTest, public ::testing::WithParamInterface<int> {};

// Past a few triggers and dynamic bodies, a moved body's pairs are found by the broadphase's own
// walk rather than among those few: both must find the body it pushes.
TEST_P(PushTest, MovedKinematicBodyPushesDynamicOne) {
    world->SetGravity({0, 0, 0});
    for (int i = 0; i < GetParam(); ++i) {
        BodyDesc far;
        far.shape = ShapeDesc::Box({1, 1, 1});
        // The triggers start at y = 50 and sit 3 m apart with half extents of 1, so they touch
        // neither each other nor the two bodies under test. They add to the count without taking
        // part.
        far.position = {0, 50.0f + 3.0f * float(i), 0};
        far.isTrigger = true;
        world->CreateBody(far);
    }
    const BodyId pusher = Box(BodyType::Kinematic, {-2, 0, 0}, {0.5f, 0.5f, 0.5f});
    const BodyId box = Product({0, 0, 0}, 0, false);
    for (int i = 0; i < 30; ++i) {
        // The pusher is moved in 5 cm increments with a step after each, so it meets the box
        // gradually instead of being placed past it.
        world->SetPose(pusher, {-2.0f + 0.05f * static_cast<float>(i), 0, 0}, Quat{});
        world->Step(kDt);
    }
    EXPECT_GT(world->Position(box).x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Triggers, PushTest, ::testing::Values(0, 70),
                         [](const auto& info) { return std::to_string(info.param) + "TriggersElsewhere"; });

struct LayerPairCase {
    std::string name;
    std::uint32_t ignoredA, ignoredB;  // the pair of layers told not to collide
    // Whether the dynamic body on layer 5 is expected to be moved by the kinematic one on layer 3.
    bool pushed;
};

class LayerPairTest : public BodyTest, public ::testing::WithParamInterface<LayerPairCase> {};

// A kinematic body on layer 3 sweeps through a dynamic one on layer 5 and a trigger.
TEST_P(LayerPairTest, BodiesOnLayersThatDoNotCollidePassThroughAndTriggersStillSeeThem) {
    world->SetGravity({0, 0, 0});
    world->SetLayersCollide(GetParam().ignoredA, GetParam().ignoredB, false);
    // The arguments are swapped against the call above, so a setting stored for one order alone
    // fails here.
    EXPECT_FALSE(world->LayersCollide(GetParam().ignoredB, GetParam().ignoredA)) << "both ways";
    const BodyId pusher = Box(BodyType::Kinematic, {-2, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, 3);
    const BodyId box = Box(BodyType::Dynamic, {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, 5);
    const BodyId trigger = Trigger({0, 0, 0}, {1, 1, 1});
    bool seen = false;
    for (int i = 0; i < 30; ++i) {
        world->SetPose(pusher, {-2.0f + 0.05f * static_cast<float>(i), 0, 0}, Quat{});
        world->Step(kDt);
        // Events are read after each step and gathered in one flag, since the overlap begins
        // partway through the sweep and not at its end.
        for (const TriggerEvent& e : world->TriggerEvents())
            seen = seen || (e.trigger == trigger && e.otherBody == pusher);
    }
    // The pusher's front face ends at x = -0.05 and the box's near face starts at -0.2. A
    // colliding box must therefore move at least 0.15 m, while an ignored one stays at 0.
    EXPECT_EQ(world->Position(box).x > 0.1f, GetParam().pushed);
    EXPECT_TRUE(seen);
}

// Ignoring layers 3 and 4 must leave 3 against 5 colliding, which shows that the setting affects
// the named pair and not the whole layer.
INSTANTIATE_TEST_SUITE_P(
    Layers, LayerPairTest,
    ::testing::Values(LayerPairCase{"ThePair", 3, 5, false}, LayerPairCase{"ThePairReversed", 5, 3, false},
                      LayerPairCase{"AnotherPair", 3, 4, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(BodyTest, ShapeCentreOffsetsTheShapeNotThePosition) {
    BodyDesc d;
    d.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f}, {0, 0.5f, 0});  // pivot at the bottom face
    d.position = {0, 2, 0};
    const BodyId box = world->CreateBody(d);
    EXPECT_NEAR(world->Position(box).y, 2.0f, 1e-5f);
    const auto hit =
        world->Raycast({{0, 5, 0}, {0, -1, 0}}, 10, physics_layers::kAll, TriggerQuery::Ignore);
    ASSERT_TRUE(hit.has_value());
    // The body is at y = 2, its shape's centre at 2.5 and its top at 3. Without the offset the ray
    // would hit at 2.5.
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-4f);
}

TEST_F(BodyTest, RemovingTheCounterWakesWhatSleptOnIt) {
    const BodyId counter = Counter();
    const BodyId box = Product({0, 1.2f, 0}, 0, false);
    Steps(200);
    // The box has to be asleep before the counter goes, otherwise the fall below would not show
    // that it was woken.
    ASSERT_TRUE(world->IsSleeping(box));
    world->DestroyBody(counter);
    Steps(20);
    // In 0.4 s the box falls about 0.8 m from its rest height of 1.1; one left asleep would still
    // hang there.
    EXPECT_LT(world->Position(box).y, 0.8f);
}

}  // namespace
}  // namespace sup::test
