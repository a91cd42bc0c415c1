/*
 * Holds the physics world to its handle rules: a handle counts as live until it is destroyed, a
 * destroyed one does not come to mean a newer body, and bad input ends in a logged error with no
 * change to the world. The checks read two things, the world's own state and the errors gathered
 * by a ScopedLogCapture, so a capture has to be opened after the set-up and before the calls under
 * test. Two tables drive the parameterised suites: one lists operations to call with bad handles,
 * the other lists ways to spoil a body description.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace sup::test {
namespace {

class HandleTest : public PhysicsFixture {};

TEST_F(HandleTest, LiveHandleCountReturnsToZeroAfterDestroyingAll) {
    std::vector<BodyId> bodies;
    std::vector<CharacterId> characters;
    BodyDesc d;
    for (int i = 0; i < 5; ++i) {
        d.type = BodyType::Dynamic;
        d.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});
        bodies.push_back(world->CreateBody(d));
        d.shape = ShapeDesc::Sphere(0.3f);
        bodies.push_back(world->CreateBody(d));
        d.shape = ShapeDesc::Capsule(0.3f, 1.5f, {0, 0.75f, 0});
        // One description is reused for all the bodies, so what one body sets carries over to the
        // next. Here i = 0, 2 and 4 give trigger capsules; without the reset below, the mesh and
        // the next round's box and sphere would be triggers too.
        d.isTrigger = i % 2 == 0;
        bodies.push_back(world->CreateBody(d));
        d.isTrigger = false;
        d.type = BodyType::Static;
        d.shape = ShapeDesc::TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
        bodies.push_back(world->CreateBody(d));
        characters.push_back(world->CreateCharacter(CharacterDesc{}));
    }
    world->SetBodyEnabled(bodies[0], false);
    world->SetCharacterEnabled(characters[0], false);
    Steps(5);
    // Five rounds of four bodies and one character make 25. The body and the character disabled
    // above still count, since disabling keeps the handle live.
    EXPECT_EQ(world->LiveHandleCount(), 25u);
    for (BodyId id : bodies) ASSERT_TRUE(id.IsValid());
    for (BodyId id : bodies) world->DestroyBody(id);
    for (CharacterId id : characters) world->DestroyCharacter(id);
    EXPECT_EQ(world->LiveHandleCount(), 0u);
    // Stepping once more shows that a world emptied of everything can still be simulated.
    Steps(1);
}

TEST_F(HandleTest, DestroyedHandleIsNeverReusedForANewBody) {
    const BodyId first = Box(BodyType::Static, {}, {1, 1, 1}, 1);
    world->DestroyBody(first);
    const BodyId second = Box(BodyType::Static, {}, {1, 1, 1}, 2);
    EXPECT_NE(first, second);
    EXPECT_FALSE(world->IsAlive(first));
    EXPECT_TRUE(world->IsAlive(second));
    // Opened after the IsAlive checks, so the single error expected below comes from reading user
    // data through the stale handle; the read through the live one must log nothing.
    ScopedLogCapture log;
    EXPECT_EQ(world->UserData(first), 0u) << "the stale handle does not reach the new body";
    EXPECT_EQ(world->UserData(second), 2u);
    EXPECT_EQ(log.sink().Lines(LogLevel::Error).size(), 1u);
}

// The call is given both handles and uses the one its operation takes. The name has two jobs: it
// must occur in the logged error, and it becomes the test's name, so it has to be unique in the
// table and valid as a GoogleTest name.
struct BadCall {
    const char* name;
    std::function<void(PhysicsWorld&, BodyId, CharacterId)> call;
};

class BadHandleTest : public HandleTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadHandleTest, LogsOneErrorAndDoesNothing) {
    const BodyId body = Box(BodyType::Dynamic, {0, 1, 0}, {1, 1, 1}, 5);
    const CharacterId character = world->CreateCharacter(CharacterDesc{});
    world->DestroyBody(body);
    world->DestroyCharacter(character);
    const BodyId other = Box(BodyType::Dynamic, {0, 1, 0}, {1, 1, 1}, 6);  // takes the slot

    // Three kinds of bad handle: destroyed, default-constructed and made up. The destroyed body
    // handle is the risky one, because a lookup by slot alone would reach the body created just
    // above.
    for (const auto& [b, c] : {std::pair{body, character}, std::pair{BodyId{}, CharacterId{}},
                               std::pair{BodyId{999, 1}, CharacterId{999, 1}}}) {
        // A new capture for each pair keeps the count at one error per call instead of adding up
        // over the loop.
        ScopedLogCapture log;
        GetParam().call(*world, b, c);
        const auto errors = log.sink().Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].text.find("unknown or destroyed"), std::string::npos) << errors[0].text;
        EXPECT_NE(errors[0].text.find(GetParam().name), std::string::npos) << errors[0].text;
    }
    // No step has run since this body was created, so gravity has not moved it and its position
    // can be compared exactly. The count of 1 shows that the refused destroy calls did not take a
    // live handle off the tally.
    EXPECT_EQ(world->Position(other), (Vec3{0, 1, 0})) << "the slot's new body is untouched";
    EXPECT_EQ(world->LiveHandleCount(), 1u);
}

// Operations that return a value state in their lambda what a bad handle yields: a zero vector,
// user data 0 or no collision flags. Those expectations run inside the test body, while its
// capture is open.
INSTANTIATE_TEST_SUITE_P(
    Operations, BadHandleTest,
    ::testing::Values(
        BadCall{"DestroyBody", [](PhysicsWorld& w, BodyId b, CharacterId) { w.DestroyBody(b); }},
        BadCall{"SetPose",
                [](PhysicsWorld& w, BodyId b, CharacterId) {
                    // Differs from the live body's (0, 1, 0), so a write that got through would
                    // show in the position check.
                    w.SetPose(b, {5, 5, 5}, {});
                }},
        BadCall{"Position",
                [](PhysicsWorld& w, BodyId b, CharacterId) { EXPECT_EQ(w.Position(b), Vec3{}); }},
        BadCall{"SetBodyType", [](PhysicsWorld& w, BodyId b,
                                  CharacterId) { w.SetBodyType(b, BodyType::Kinematic); }},
        BadCall{"SetLinearVelocity",
                [](PhysicsWorld& w, BodyId b, CharacterId) {
                    w.SetLinearVelocity(b, {1, 0, 0});
                }},
        BadCall{"AddImpulse",
                [](PhysicsWorld& w, BodyId b, CharacterId) {
                    w.AddImpulse(b, {1, 0, 0});
                }},
        BadCall{"SetBodyEnabled",
                [](PhysicsWorld& w, BodyId b, CharacterId) { w.SetBodyEnabled(b, false); }},
        BadCall{"SetTrigger",
                [](PhysicsWorld& w, BodyId b, CharacterId) { w.SetTrigger(b, true); }},
        BadCall{"UserData",
                [](PhysicsWorld& w, BodyId b, CharacterId) { EXPECT_EQ(w.UserData(b), 0u); }},
        BadCall{"Move",
                [](PhysicsWorld& w, BodyId, CharacterId c) {
                    EXPECT_EQ(w.Move(c, {1, 0, 0}, 0.02f).flags, CharacterCollision::None);
                }},
        BadCall{"SetPosition",
                [](PhysicsWorld& w, BodyId, CharacterId c) {
                    w.SetPosition(c, {1, 1, 1});
                }},
        BadCall{"Velocity",
                [](PhysicsWorld& w, BodyId, CharacterId c) { EXPECT_EQ(w.Velocity(c), Vec3{}); }},
        BadCall{"DestroyCharacter",
                [](PhysicsWorld& w, BodyId, CharacterId c) { w.DestroyCharacter(c); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each entry breaks one thing in a description; the reason is a fragment that the logged message
// must contain.
struct BadDesc {
    const char* name;
    std::function<void(BodyDesc&)> spoil;
    const char* reason;
};

class BadDescTest : public HandleTest, public ::testing::WithParamInterface<BadDesc> {};

TEST_P(BadDescTest, IsRefusedWithAReason) {
    BodyDesc d;
    d.type = BodyType::Dynamic;
    // Runs after the type is set, so that an entry can replace Dynamic with another type.
    GetParam().spoil(d);
    ScopedLogCapture log;
    EXPECT_FALSE(world->CreateBody(d).IsValid());
    EXPECT_TRUE(log.Contains(GetParam().reason)) << "expected: " << GetParam().reason;
    EXPECT_EQ(world->LiveHandleCount(), 0u);
    world->Step(kDt);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, BadDescTest,
    ::testing::Values(
        BadDesc{"NegativeRadius", [](BodyDesc& d) { d.shape = ShapeDesc::Sphere(-1); }, "radius"},
        BadDesc{"FlatBox",
                [](BodyDesc& d) {
                    d.shape = ShapeDesc::Box({1, 0, 1});
                },
                "half extents"},
        BadDesc{"DynamicMesh",
                [](BodyDesc& d) {
                    // The mesh is well formed; it is the Dynamic type set by the test that gets it
                    // refused.
                    d.shape = ShapeDesc::TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
                },
                "must be static"},
        BadDesc{"MeshIndexOutOfRange",
                [](BodyDesc& d) {
                    // Static gets the mesh past the rule on body types, leaving index 3 as the
                    // fault: three vertices allow 0 to 2.
                    d.type = BodyType::Static;
                    d.shape = ShapeDesc::TriangleMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3});
                },
                "out of range"},
        BadDesc{"LayerTooHigh", [](BodyDesc& d) { d.layer = 32; }, "layer 32"},
        BadDesc{"NoMass", [](BodyDesc& d) { d.mass = 0; }, "mass"},
        BadDesc{"NotANumber", [](BodyDesc& d) { d.position.x = std::nanf(""); }, "position"},
        BadDesc{"NegativeDrag", [](BodyDesc& d) { d.linearDrag = -1; }, "drag"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandleTest, BadArgumentsOnLiveHandlesAreRefusedAndChangeNothing) {
    const BodyId box = Box(BodyType::Dynamic, {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    ScopedLogCapture log;
    world->SetMass(box, -1);
    world->SetDrag(box, std::nanf(""), 0);
    world->SetLayer(box, 40);
    world->SetPose(box, {0, std::nanf(""), 0}, {});
    world->Step(-1);
    EXPECT_FALSE(
        world->Raycast({{0, 0, 0}, {0, 0, 0}}, 10, physics_layers::kAll, TriggerQuery::Ignore)
            .has_value());
    EXPECT_TRUE(world->OverlapSphere({0, 0, 0}, -1, physics_layers::kAll).empty());
    // One error for each of the seven refused calls above: mass, drag, layer, pose, step, ray and
    // sphere. The bad character comes after this count, so its error is not included.
    EXPECT_EQ(log.sink().Lines(LogLevel::Error).size(), 7u);
    EXPECT_FLOAT_EQ(world->Mass(box), 1.0f);
    EXPECT_EQ(world->Layer(box), 0u);
    EXPECT_EQ(world->Position(box), (Vec3{0, 1, 0}));
    EXPECT_FALSE(world->CreateCharacter(CharacterDesc{.radius = 0}).IsValid());
}

}  // namespace
}  // namespace sup::test
