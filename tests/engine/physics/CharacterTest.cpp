/*
 * Walks a capsule character through small scenes and checks its position, velocity, grounded state
 * and collision flags. The world does not supply the character's gravity: the walking helper
 * accumulates a vertical speed, adds it to the horizontal motion and passes a displacement to the
 * world each frame. That speed lives in the fixture and carries over from one walk to the next, so
 * a test should walk a single character. Tests that call the move directly bypass it and give
 * their own downward part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace sup::test {
namespace {

constexpr float kRadius = 0.4f;
// The gap kept between the capsule and what it touches. A character on the floor therefore rests
// at y = 0.02, and one against a wall stops up to this much short of contact.
constexpr float kSkin = 0.02f;

// A floor at y = 0 and a player-sized capsule standing on it, walked the way the game's
// first-person controller walks it: gravity accumulated by the caller, pressed down while
// grounded.
class CharacterTest : public PhysicsFixture {
  protected:
    void SetUp() override { Floor(); }

    CharacterId Player(Vec3 position, float stepOffset = 0.3f) {
        CharacterDesc d;
        d.position = position;
        // Half the height of 1.8, which puts the capsule's bottom at the character's position.
        // Positions in these tests are thus foot positions.
        d.centre = {0, 0.9f, 0};
        d.radius = kRadius;
        d.height = 1.8f;
        d.stepOffset = stepOffset;
        d.slopeLimit = 45;
        d.skinWidth = kSkin;
        d.userData = 42;
        const CharacterId id = world->CreateCharacter(d);
        EXPECT_TRUE(id.IsValid());
        return id;
    }

    // Walks at a horizontal velocity for a time; returns every collision flag met.
    CharacterCollision Walk(CharacterId id, Vec3 velocity, float seconds) {
        CharacterCollision seen = CharacterCollision::None;
        // Rounding matters because a quotient such as 0.1 / 0.02 may come out just under 5 in
        // floating point, and truncating it would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) {
            // While grounded, the fall speed is reset to a small downward push. Without the reset
            // it would keep growing as the character stands, and stepping off an edge would start
            // with a huge drop. With it, a grounded frame moves down by (2 + 0.3) * 0.02 = 0.046
            // m, enough to keep touching the floor. An upward speed is left alone.
            if (world->IsGrounded(id) && vertical_ < 0) vertical_ = -2;
            vertical_ += -15.0f * kDt;
            const CharacterMoveResult r =
                world->Move(id, velocity * kDt + Vec3{0, vertical_ * kDt, 0}, kDt);
            // Flags are merged over the frames, so a contact met early in the walk still shows
            // when the last frame has none.
            seen = seen | r.flags;
        }
        return seen;
    }

    float vertical_ = 0;
};

TEST_F(CharacterTest, FallsUnderCallerGravityAndLandsGrounded) {
    const CharacterId id = Player({0, 2, 0});
    // Five frames bring the fall speed to 1.5 m/s and cover under 0.1 m of the 2 m drop.
    Walk(id, {}, 0.1f);
    EXPECT_FALSE(world->IsGrounded(id)) << "still in the air";
    EXPECT_LT(world->Velocity(id).y, -1.0f);
    Walk(id, {}, 1.0f);
    EXPECT_TRUE(world->IsGrounded(id));
    EXPECT_TRUE(HasAny(world->CollisionFlags(id), CharacterCollision::Below));
    EXPECT_NEAR(world->Position(id).y, kSkin, 0.005f) << "rests a skin above the floor";
    // The caller still asks for a downward move each frame, but the reported velocity reflects the
    // motion achieved, which is none.
    EXPECT_NEAR(world->Velocity(id).y, 0.0f, 0.01f);
}

TEST_F(CharacterTest, VelocityIsTheDisplacementOverDt) {
    const CharacterId id = Player({0, kSkin, 0});
    Walk(id, {3, 0, 0}, 0.5f);
    EXPECT_TRUE(world->IsGrounded(id));
    EXPECT_NEAR(world->Velocity(id).x, 3.0f, 1e-3f);
    EXPECT_NEAR(world->Velocity(id).z, 0.0f, 1e-3f);
    EXPECT_NEAR(world->Position(id).x, 1.5f, 1e-3f);
}

TEST_F(CharacterTest, StoppedByAWallHeadOn) {
    Box(BodyType::Static, {2.1f, 1, 0}, {0.1f, 2, 5});  // face at x = 2
    const CharacterId id = Player({0, kSkin, 0});
    // Unhindered, this would cover 8 m, so the character spends most of the walk pressing against
    // the wall.
    const CharacterCollision seen = Walk(id, {4, 0, 0}, 2.0f);
    EXPECT_TRUE(HasAny(seen, CharacterCollision::Sides));
    const Vec3 p = world->Position(id);
    EXPECT_LE(p.x, 2.0f - kRadius);
    // Together with the line above, this bounds x between 1.57 and 1.6: no closer than the radius,
    // and no further off than the skin plus 1 cm.
    EXPECT_GT(p.x, 2.0f - kRadius - kSkin - 0.01f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(world->Velocity(id).x, 0.0f, 1e-3f);
    EXPECT_TRUE(world->IsGrounded(id));
}

TEST_F(CharacterTest, SlidesAlongAWallMetAtFortyFiveDegrees) {
    Box(BodyType::Static, {0, 1, 2.1f}, {20, 2, 0.1f});  // face at z = 2, along x
    const CharacterId id = Player({0, kSkin, 0});
    const float speed = 4;
    const Vec3 diagonal = Vec3{1, 0, 1}.Normalized() * speed;
    Walk(id, diagonal, 2.0f);
    const Vec3 p = world->Position(id);
    EXPECT_LE(p.z, 2.0f - kRadius);
    EXPECT_GT(p.z, 2.0f - kRadius - kSkin - 0.01f);
    // Along the wall it keeps its share of the motion: 4 * cos 45 * 2 s, minus nothing.
    EXPECT_NEAR(p.x, diagonal.x * 2.0f, 0.05f);
    // About 2.83 m/s, the x part of the diagonal speed; the part towards the wall is lost.
    EXPECT_NEAR(world->Velocity(id).x, diagonal.x, 0.01f);
}

TEST_F(CharacterTest, CornerOfTwoWallsStopsIt) {
    Box(BodyType::Static, {0, 1, 2.1f}, {20, 2, 0.1f});
    Box(BodyType::Static, {2.1f, 1, 0}, {0.1f, 2, 20});
    const CharacterId id = Player({0, kSkin, 0});
    // Free motion would reach x = 6 and z = 4, beyond both walls. Sliding off one wall leads into
    // the other, so each axis has to be held at 1.6 or less.
    Walk(id, {3, 0, 2}, 2.0f);
    const Vec3 p = world->Position(id);
    EXPECT_LE(p.x, 2.0f - kRadius);
    EXPECT_LE(p.z, 2.0f - kRadius);
    EXPECT_GT(p.x, 1.5f);
    EXPECT_GT(p.z, 1.5f);
}

TEST_F(CharacterTest, OneHugeMoveDoesNotPassThroughAThinWall) {
    Box(BodyType::Static, {3, 1, 0}, {0.01f, 2, 5});
    const CharacterId id = Player({0, kSkin, 0});
    // The whole 10 m is asked for in one call, so a check of the end position alone would find
    // nothing in the way of the 2 cm wall.
    world->Move(id, {10, -0.01f, 0}, kDt);
    EXPECT_LT(world->Position(id).x, 3.0f - kRadius);
}

struct StepCase {
    const char* name;
    float stepHeight;
    bool climbs;
};

class CharacterStepTest : public CharacterTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, ClimbsOnlyStepsUpToTheStepOffset) {
    const float h = GetParam().stepHeight;
    // Centred at half its height, the box has its bottom on the floor and its top at h.
    Box(BodyType::Static, {5, h / 2, 0}, {4, h / 2, 4});  // rises at x = 1
    const CharacterId id = Player({0, kSkin, 0}, 0.3f);
    const CharacterCollision seen = Walk(id, {2, 0, 0}, 1.5f);
    const Vec3 p = world->Position(id);
    // Three metres of walking reach past x = 2.5 if the step is climbed. If not, the character
    // stops at 0.6, the face at x = 1 less its radius, and stays at floor height.
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 2.5f);
        EXPECT_NEAR(p.y, h + kSkin, 0.01f);
        EXPECT_TRUE(world->IsGrounded(id));
    } else {
        EXPECT_TRUE(HasAny(seen, CharacterCollision::Sides));
        EXPECT_LE(p.x, 1.0f - kRadius);
        EXPECT_GT(p.x, 1.0f - kRadius - 0.05f);
        EXPECT_NEAR(p.y, kSkin, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, CharacterStepTest,
                         ::testing::Values(StepCase{"Low", 0.2f, true},
                                           StepCase{"Tall", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, DoesNotWalkUpASlopeSteeperThanItsLimit) {
    // A 60 degree ramp rising along +x from x = 1.
    BodyDesc ramp;
    ramp.shape = ShapeDesc::Box({2, 0.05f, 2});
    // The centre is placed 2 m, the ramp's half length, up the incline from (1, 0), so the ramp's
    // lower end meets the floor at x = 1.
    ramp.position = {1 + std::cos(60 * maths::Deg2Rad) * 2, std::sin(60 * maths::Deg2Rad) * 2, 0};
    ramp.rotation = Quat::AngleAxis(60, Vec3::Forward());
    world->CreateBody(ramp);
    const CharacterId id = Player({0, kSkin, 0});
    Walk(id, {2, 0, 0}, 2.0f);
    EXPECT_LT(world->Position(id).y, 0.35f) << "at most one step's height up the ramp";
}

TEST_F(CharacterTest, WalksUpAGentleSlope) {
    BodyDesc ramp;
    ramp.shape = ShapeDesc::Box({3, 0.05f, 2});
    // The extra 0.05 m down sinks the lower end by the ramp's half thickness, so its upper surface
    // starts about level with the floor and there is no lip to step over.
    ramp.position = {1 + std::cos(20 * maths::Deg2Rad) * 3,
                     std::sin(20 * maths::Deg2Rad) * 3 - 0.05f, 0};
    ramp.rotation = Quat::AngleAxis(20, Vec3::Forward());
    world->CreateBody(ramp);
    const CharacterId id = Player({0, kSkin, 0});
    Walk(id, {2, 0, 0}, 1.5f);
    const Vec3 p = world->Position(id);
    EXPECT_GT(p.x, 2.5f);
    // At x = 2.5 the surface has risen about 1.5 * tan 20 = 0.55 m, more than one step offset, so
    // the height comes from walking up the slope.
    EXPECT_GT(p.y, 0.4f);
}

TEST_F(CharacterTest, StandsOnATriangleMeshFloor) {
    BodyDesc d;
    // This index order makes both triangles' edge cross products point up, towards the character.
    // The mesh is placed at y = 1, so the resting height tells standing on it from falling
    // through.
    d.shape = ShapeDesc::TriangleMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                      {0, 2, 1, 0, 3, 2});
    d.position = {20, 1, 20};
    world->CreateBody(d);
    const CharacterId id = Player({20, 2, 20});
    Walk(id, {1, 0, 0}, 1.5f);
    EXPECT_TRUE(world->IsGrounded(id));
    EXPECT_NEAR(world->Position(id).y, 1 + kSkin, 0.01f);
}

TEST_F(CharacterTest, TeleportAndDisable) {
    const CharacterId id = Player({0, kSkin, 0});
    world->SetPosition(id, {5, 3, 5});
    EXPECT_EQ(world->Position(id), (Vec3{5, 3, 5}));
    // The ray runs along z at y = 4, inside the capsule's span from 3 to 4.8. There is no world
    // step after the teleport, so queries must see the new place at once.
    ASSERT_TRUE(
        world->Raycast({{5, 4, 0}, {0, 0, 1}}, 10, physics_layers::kAll, TriggerQuery::Ignore)
            .has_value());

    world->SetCharacterEnabled(id, false);
    EXPECT_FALSE(
        world->Raycast({{5, 4, 0}, {0, 0, 1}}, 10, physics_layers::kAll, TriggerQuery::Ignore)
            .has_value());
    ScopedLogCapture log;
    world->Move(id, {1, 0, 0}, kDt);
    EXPECT_EQ(world->Position(id), (Vec3{5, 3, 5})) << "a disabled character does not move";
    EXPECT_TRUE(log.Contains("disabled"));
    world->SetCharacterEnabled(id, true);
    world->Move(id, {1, 0, 0}, kDt);
    // Enabled again, the character moves from where it was left: 5 + 1 = 6, with nothing in its
    // way.
    EXPECT_NEAR(world->Position(id).x, 6.0f, 1e-4f);
}

TEST_F(CharacterTest, PushedOutOfABodyPlacedOverlappingIt) {
    const CharacterId id = Player({0, kSkin, 0});
    Box(BodyType::Static, {0.6f, 1, 0}, {0.5f, 1, 1});  // overlaps the capsule by 0.3 m
    world->Move(id, {0, -0.01f, 0}, kDt);
    // The box's near face is at x = 0.1, so a capsule of radius 0.4 must be moved back to about
    // -0.3 or beyond, in a single move.
    EXPECT_LE(world->Position(id).x, 0.1f - kRadius + 1e-3f);
}

// What happens to the surroundings of a resting character: four ways to lose the platform beneath
// it, and one body placed into it from the side.
enum class Change { Removed, Disabled, TurnedTrigger, Lowered, BoxPlacedInIt };

struct StillCase {
    const char* name;
    Change change;
};

class CharacterStillTest : public CharacterTest, public ::testing::WithParamInterface<StillCase> {};

// A character standing still keeps its last answer only while nothing around it changes.
TEST_P(CharacterStillTest, StandingStillNoticesWhatChangesAroundIt) {
    const BodyId platform = Box(BodyType::Static, {10, 0.5f, 0}, {1, 0.5f, 1});
    const CharacterId id = Player({10, 1 + kSkin, 0});
    Walk(id, {}, 0.5f);
    ASSERT_TRUE(world->IsGrounded(id));
    const Vec3 rest = world->Position(id);
    // Each pass is one frame. Heights are compared exactly, so the character must be fully at rest
    // before the change; otherwise leftover motion could pass for a reaction to it.
    for (int i = 0; i < 3; ++i) {
        Walk(id, {}, kDt);
        ASSERT_EQ(world->Position(id).y, rest.y) << "at rest";
        ASSERT_TRUE(world->IsGrounded(id));
    }
    switch (GetParam().change) {
        case Change::Removed: world->DestroyBody(platform); break;
        case Change::Disabled: world->SetBodyEnabled(platform, false); break;
        case Change::TurnedTrigger: world->SetTrigger(platform, true); break;
        // The platform's top drops from 1 to 0.7. That is further than one frame's fall, so the
        // character must be in the air afterwards.
        case Change::Lowered: world->SetPose(platform, {10, 0.2f, 0}, Quat{}); break;
        // The box's near face is at x = 10.2 and the capsule reaches 10.4, an overlap of 0.2 m at
        // body height.
        case Change::BoxPlacedInIt: Box(BodyType::Static, {10.7f, 2, 0}, {0.5f, 0.5f, 1}); break;
    }
    Walk(id, {}, kDt);
    // One frame is all the character gets to react. Falling moves it by about 0.046 m, far over
    // the limit.
    EXPECT_GT((world->Position(id) - rest).Length(), 1e-3f);
    // With the box placed in it, the platform is still there, so the grounded state is left
    // unchecked.
    if (GetParam().change != Change::BoxPlacedInIt) {
        EXPECT_FALSE(world->IsGrounded(id));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, CharacterStillTest,
                         ::testing::Values(StillCase{"Removed", Change::Removed},
                                           StillCase{"Disabled", Change::Disabled},
                                           StillCase{"TurnedTrigger", Change::TurnedTrigger},
                                           StillCase{"Lowered", Change::Lowered},
                                           StillCase{"BoxPlacedInIt", Change::BoxPlacedInIt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sup::test
