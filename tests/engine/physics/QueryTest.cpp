/*
 * Asks the physics world what a ray or a sphere meets and compares the answer with distances
 * worked out by hand. No test here steps the world, so bodies and characters must be visible to
 * queries as soon as they are created, and later changes must show at once. Results are recognised
 * by user data or by handle, and a hit is expected to carry a valid handle for a body or a
 * character, not both. Rays choose whether triggers count, whereas the sphere queries leave them
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup::test {
namespace {

using physics_layers::Bit;
using physics_layers::kAll;

// Boxes in a row along +z on layers 1, 2, 3, and a trigger nearest the origin.
class RaycastTest : public PhysicsFixture {
  protected:
    // User data repeats each centre's z, which makes a wrong hit easy to recognise. With half
    // extents of 0.5 along z, the faces towards the origin lie at 4.5, 9.5 and 14.5, and the
    // trigger's at 1.5. The trigger shares layer 1 with the nearest box, so masking that layer out
    // removes both.
    void SetUp() override {
        Box(BodyType::Static, {0, 0, 5}, {0.5f, 0.5f, 0.5f}, 5, 1);
        Box(BodyType::Kinematic, {0, 0, 10}, {0.5f, 0.5f, 0.5f}, 10, 2);
        Box(BodyType::Dynamic, {0, 0, 15}, {0.5f, 0.5f, 0.5f}, 15, 3);
        BodyDesc t;
        t.shape = ShapeDesc::Box({1, 1, 0.5f});
        t.position = {0, 0, 2};
        t.isTrigger = true;
        t.layer = 1;
        t.userData = 2;
        world->CreateBody(t);
        world->SetGravity({0, 0, 0});
    }
};

struct RayCase {
    const char* name;
    std::uint32_t mask;
    TriggerQuery triggers;
    float maxDistance;
    std::uint64_t expectedUser;  // 0: no hit
    float expectedDistance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, HitsTheNearestAllowedBody) {
    const RayCase& c = GetParam();
    // The length of 2 would halve the reported distance if it were counted in multiples of the
    // direction: the first box would come out at 2.25 instead of 4.5.
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // direction need not be unit length
    const auto hit = world->Raycast(ray, c.maxDistance, c.mask, c.triggers);
    if (c.expectedUser == 0) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->userData, c.expectedUser);
    EXPECT_TRUE(hit->body.IsValid());
    EXPECT_FALSE(hit->character.IsValid());
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-3f);
    // The ray starts at the origin and runs along +z, so the hit point's z equals the distance.
    // The normal points back towards the ray's start, hence -1.
    EXPECT_NEAR(hit->point.z, c.expectedDistance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

// The two short rays bracket the first face at 4.5: a reach of 4.4 misses it and 4.6 hits it.
// Clearing layer 1 leaves the box at z = 10 as the nearest, at 9.5, even with triggers included.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastCases,
    ::testing::Values(
        RayCase{"IgnoringTriggersHitsNearestBox", kAll, TriggerQuery::Ignore, 100, 5, 4.5f},
        RayCase{"CollidingWithTriggersHitsTrigger", kAll, TriggerQuery::Collide, 100, 2, 1.5f},
        RayCase{"MaskSkipsLayerOne", kAll & ~Bit(1), TriggerQuery::Collide, 100, 10, 9.5f},
        RayCase{"OnlyLayerThree", Bit(3), TriggerQuery::Collide, 100, 15, 14.5f},
        RayCase{"EmptyMaskHitsNothing", 0, TriggerQuery::Collide, 100, 0, 0},
        RayCase{"ShortRayStopsBeforeFirstBox", kAll, TriggerQuery::Ignore, 4.4f, 0, 0},
        RayCase{"ShortRayReachesFirstBox", kAll, TriggerQuery::Ignore, 4.6f, 5, 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, DisabledBodyIsNotHit) {
    // Its front face is at 3.3, ahead of the box at z = 5, so user data 3 must give way to 5 once
    // it is disabled.
    const BodyId near = Box(BodyType::Static, {0, 0, 3.5f}, {0.2f, 0.2f, 0.2f}, 3);
    ASSERT_EQ(world->Raycast({{0, 0, 0}, {0, 0, 1}}, 100, kAll, TriggerQuery::Ignore)->userData,
              3u);
    world->SetBodyEnabled(near, false);
    EXPECT_EQ(world->Raycast({{0, 0, 0}, {0, 0, 1}}, 100, kAll, TriggerQuery::Ignore)->userData,
              5u);
}

class RayShapeTest : public PhysicsFixture {};

TEST_F(RayShapeTest, HitsCharacterButNotFromInsideIt) {
    CharacterDesc c;
    c.position = {0, 0, 5};
    // Lifts the capsule's middle by half its height, so that it stands on its position and spans y
    // = 0 to 1.8. At y = 1 the ray meets the straight side, at 5 - 0.4 = 4.6.
    c.centre = {0, 0.9f, 0};
    c.radius = 0.4f;
    c.height = 1.8f;
    c.userData = 77;
    const CharacterId character = world->CreateCharacter(c);
    Box(BodyType::Static, {0, 1.5f, 10}, {1, 1, 0.5f}, 10);

    const auto fromOutside = world->Raycast({{0, 1, 0}, {0, 0, 1}}, 50, kAll, TriggerQuery::Ignore);
    ASSERT_TRUE(fromOutside.has_value());
    EXPECT_EQ(fromOutside->character, character);
    EXPECT_FALSE(fromOutside->body.IsValid());
    EXPECT_EQ(fromOutside->userData, 77u);
    EXPECT_NEAR(fromOutside->distance, 4.6f, 5e-3f) << "curved shapes are hit to GJK accuracy";

    // A camera inside the capsule looks out past it.
    const auto fromEyes = world->Raycast({{0, 1.6f, 5}, {0, 0, 1}}, 50, kAll, TriggerQuery::Ignore);
    // The start at y = 1.6 lies in the upper cap, whose sphere is centred at y = 1.4 with radius
    // 0.4. The ray must ignore the character it starts in and go on to the box behind.
    ASSERT_TRUE(fromEyes.has_value());
    EXPECT_EQ(fromEyes->userData, 10u);
}

TEST_F(RayShapeTest, HitsTriangleMeshFromAbove) {
    BodyDesc d;
    // Two triangles form a 10 by 10 square, both wound so that their normals point up. The last
    // argument is the shape's centre, which adds 0.5 to the body's y of 1. The ray at x = 1, z = 1
    // comes down on the diagonal the triangles share, so a gap at that edge would show as a miss.
    d.shape = ShapeDesc::TriangleMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                      {0, 2, 1, 0, 3, 2}, {0, 0.5f, 0});
    d.position = {0, 1, 0};
    d.userData = 9;
    ASSERT_TRUE(world->CreateBody(d).IsValid());
    const auto hit = world->Raycast({{1, 5, 1}, {0, -1, 0}}, 10, kAll, TriggerQuery::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->userData, 9u);
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-4f) << "mesh placed at position + centre";
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

class OverlapTest : public PhysicsFixture {};

TEST_F(OverlapTest, SphereFindsBodiesOnMaskAndNeverTriggers) {
    world->SetGravity({0, 0, 0});
    // The near faces of these two boxes are 0.3 from the origin, inside the sphere of radius 0.5.
    // Only the second is on layer 4, which the single-layer query below relies on.
    const BodyId a = Box(BodyType::Static, {0.8f, 0, 0}, {0.5f, 0.5f, 0.5f}, 1, 0);
    const BodyId b = Box(BodyType::Dynamic, {-0.8f, 0, 0}, {0.5f, 0.5f, 0.5f}, 2, 4);
    Box(BodyType::Static, {3, 0, 0}, {0.5f, 0.5f, 0.5f}, 3, 0);  // out of reach
    const BodyId trigger = Trigger({0, 0, 0}, {2, 2, 2}, 4);
    CharacterDesc c;
    c.position = {0, 0, 0.8f};
    c.radius = 0.3f;
    c.height = 1;
    const CharacterId character = world->CreateCharacter(c);

    // Comparing whole vectors also fixes the order, here that of creation, and shows that this
    // query leaves out the character and the trigger around the origin.
    EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.5f, kAll), (std::vector<BodyId>{a, b}));
    EXPECT_EQ(world->OverlapSphere({0, 0, 0}, 0.5f, Bit(4)), (std::vector<BodyId>{b}));
    EXPECT_TRUE(world->OverlapSphere({0, 5, 0}, 0.5f, kAll).empty());
    for (BodyId id : world->OverlapSphere({0, 0, 0}, 1.0f, kAll)) EXPECT_NE(id, trigger);

    // The radius of 0.6 takes in the character as well, making three hits with the two boxes; the
    // trigger is still left out.
    const std::vector<OverlapHit> all = world->OverlapSphereAll({0, 0, 0}, 0.6f, kAll);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].character, character) << "characters come after bodies";
    EXPECT_FALSE(all[2].body.IsValid());
}

// The changes after which an earlier answer would be wrong: who is in reach, what user data they
// carry, or whether mask and trigger state let them be found.
enum class Around { Moved, Removed, Added, Relabelled, Relayered, TurnedTrigger };

struct RepeatCase {
    const char* name;
    Around change;
};

class OverlapRepeatTest : public PhysicsFixture, public ::testing::WithParamInterface<RepeatCase> {};

// The same sphere asked again keeps its answer only while nothing around it changes.
TEST_P(OverlapRepeatTest, AskedAgainAfterAChangeAnswersAfresh) {
    // Layer 4 is left out so that moving the box to that layer hides it from the query.
    const std::uint32_t mask = kAll & ~Bit(4);
    const BodyId box = Box(BodyType::Static, {0.3f, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    ASSERT_EQ(world->OverlapSphereAll({0, 0, 0}, 0.5f, mask).size(), 1u);
    // The second, identical query gives the world the chance to reuse its first answer before the
    // change is made.
    ASSERT_EQ(world->OverlapSphereAll({0, 0, 0}, 0.5f, mask).size(), 1u);
    // Zero fits the four changes that take the box out of the answer; only Added and Relabelled
    // set another count.
    std::size_t expected = 0;
    switch (GetParam().change) {
        case Around::Moved: world->SetPose(box, {3, 0, 0}, Quat{}); break;
        case Around::Removed: world->DestroyBody(box); break;
        case Around::Added:
            Box(BodyType::Static, {-0.3f, 0, 0}, {0.2f, 0.2f, 0.2f}, 8);
            expected = 2;
            break;
        case Around::Relabelled:
            world->SetUserData(box, 9);
            expected = 1;
            break;
        case Around::Relayered: world->SetLayer(box, 4); break;
        case Around::TurnedTrigger: world->SetTrigger(box, true); break;
    }
    // Centre, radius and mask must match the earlier calls exactly, or a kept answer would not be
    // put to the test.
    const std::vector<OverlapHit> again = world->OverlapSphereAll({0, 0, 0}, 0.5f, mask);
    ASSERT_EQ(again.size(), expected);
    if (GetParam().change == Around::Relabelled) {
        EXPECT_EQ(again[0].userData, 9u);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, OverlapRepeatTest,
                         ::testing::Values(RepeatCase{"Moved", Around::Moved},
                                           RepeatCase{"Removed", Around::Removed},
                                           RepeatCase{"Added", Around::Added},
                                           RepeatCase{"Relabelled", Around::Relabelled},
                                           RepeatCase{"Relayered", Around::Relayered},
                                           RepeatCase{"TurnedTrigger", Around::TurnedTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup::test
