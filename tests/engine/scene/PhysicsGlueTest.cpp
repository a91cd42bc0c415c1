/*
 * Runs scene objects against a real Bullet world to check that the two stay in step. The fixture
 * hands the physics world to the scene through its services and lays a floor; a test then adds
 * colliders, bodies or a character, steps the world and reads back transforms, trigger events or
 * ray hits. Movement is checked in both directions: simulated bodies move their objects, and
 * transforms set by hand move the bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "support/Steps.h"

using namespace sup;

namespace {

// Keeps events as text in the order they arrive, so one comparison checks names, order and repeats
// together.
class TriggerLog : public Component {
public:
    std::vector<std::string> events;
    void OnTriggerEnter(GameObject& o) override { events.push_back("enter " + o.name()); }
    void OnTriggerExit(GameObject& o) override { events.push_back("exit " + o.name()); }
};

struct GlueFixture : ::testing::Test {
    // Declared before the world and therefore destroyed after it: components that go with the
    // world can still reach the physics world they are registered in.
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    World world;
    void SetUp() override {
        auto services = std::make_shared<Services>();
        // The services get a plain pointer; the fixture stays the owner.
        services->physics = physicsWorld.get();
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        GameObject& floor = world.CreateObject("floor");
        // The floor is 1 thick and centred at -0.5, which puts its top at y = 0, the height the
        // tests below count from.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {40, 1, 40};
    }
    void Seconds(float s) { test::StepSeconds(world, s); }
    GameObject& Trigger(const char* name, Vec3 at, Vec3 size) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }
};

}  // namespace

TEST_F(GlueFixture, CharacterWalkingThroughATriggerSeesEnterAndExit) {
    // The trigger spans z 4 to 6, right across the player's path along z.
    GameObject& counter = Trigger("CounterParticle", {0, 1, 5}, {2, 2, 2});
    GameObject& player = world.CreateObject("Player");
    auto& log = player.AddComponent<TriggerLog>();
    auto& cc = player.AddComponent<CharacterController>();
    for (int i = 0; i < 240; ++i) {
        // 240 steps of 4/60 ask for 16 units along z, well past the trigger and still on the
        // floor, which ends at z = 20. The small downward part presses the character onto the
        // floor.
        cc.Move({0, -0.02f, 4.0f / 60});
        world.Tick(1.0f / 60);
    }
    EXPECT_GT(player.transform().position().z, 10.0f);
    // The player is inside for about 30 frames (2 units at 4/60 each), so an exact match also
    // shows that enter is not repeated on each of them.
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter CounterParticle", "exit CounterParticle"}));
    (void)counter;
}

TEST_F(GlueFixture, SettingTheTransformTeleportsTheCapsule) {
    GameObject& player = world.CreateObject("Player");
    auto& cc = player.AddComponent<CharacterController>();
    Seconds(0.1f);
    player.transform().SetPosition({3, 0, 3});
    // The move has to start from the transform just set. If the capsule kept its old place, this
    // step would pull the player back towards the origin.
    cc.Move({0, -0.01f, 0});
    EXPECT_NEAR(player.transform().position().x, 3.0f, 0.01f);
    EXPECT_NEAR(player.transform().position().z, 3.0f, 0.01f);
}

TEST_F(GlueFixture, DynamicBodyFallsAndItsObjectFollows) {
    GameObject& box = world.CreateObject("product");
    box.transform().SetPosition({0, 2, 0});
    box.AddComponent<Rigidbody>();
    box.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    Seconds(2);
    // At rest the centre is half the box's height of 0.2 above the floor's top.
    EXPECT_NEAR(box.transform().position().y, 0.1f, 0.02f);
    box.GetComponent<Rigidbody>()->SetKinematic(true);
    box.transform().SetPosition({1, 1, 1});
    Seconds(0.5f);
    // Half a second without support would show a clear drop if gravity still acted on the body.
    EXPECT_NEAR(box.transform().position().y, 1.0f, 1e-4) << "kinematic bodies follow the transform";
}

TEST_F(GlueFixture, RayFindsTheTaggedObjectAndDestroyedObjectsLeaveNoHandles) {
    Seconds(0.1f);
    // Counted after stepping with the floor in place, so the floor's handles belong to the
    // baseline and the final count can match it exactly.
    const std::size_t before = physicsWorld->LiveHandleCount();
    GameObject& laptop = world.CreateObject("laptop");
    laptop.SetTag("laptop");
    laptop.transform().SetPosition({0, 1, 4});
    laptop.AddComponent<BoxCollider>().size = {0.4f, 0.05f, 0.3f};
    GameObject& wall = world.CreateObject("wall");
    wall.transform().SetPosition({0, 1, 8});
    wall.AddComponent<BoxCollider>().size = {4, 2, 0.2f};
    world.Tick(1.0f / 60);

    const auto hit = physics::Raycast(world, Ray{{0, 1, 0}, {0, 0, 1}}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &laptop);
    EXPECT_TRUE(hit->object->CompareTag("laptop"));
    // The laptop is 0.3 deep and centred at z = 4, so its near face is at 3.85. The wall's face at
    // 7.9 is on the same ray, and the nearer hit must win.
    EXPECT_NEAR(hit->distance, 4 - 0.15f, 0.02f);  // within the collision margin
    // A reach of 3 ends before the face at 3.85.
    EXPECT_FALSE(physics::Raycast(world, Ray{{0, 1, 0}, {0, 0, 1}}, 3));

    world.Destroy(laptop);
    world.Destroy(wall);
    Seconds(0.1f);
    EXPECT_EQ(physicsWorld->LiveHandleCount(), before);
}

// Bodies follow their objects only when a transform changed, so a moved parent must reach the
// bodies of its children, and a value set again must not hide a later move.
TEST_F(GlueFixture, StaticCollidersFollowTheirMovedParent) {
    GameObject& shelf = world.CreateObject("shelf");
    GameObject& board = world.CreateObject("board", &shelf);
    board.transform().SetLocalPosition({0, 1, 4});
    board.AddComponent<BoxCollider>().size = {1, 0.5f, 0.2f};
    world.Tick(1.0f / 60);
    const Ray atOrigin{{0, 1, 0}, {0, 0, 1}};
    const Ray atTen{{10, 1, 0}, {0, 0, 1}};
    ASSERT_TRUE(physics::Raycast(world, atOrigin, 50));

    // The parent alone is moved and no tick follows, so the queries below must bring the child's
    // body up to date themselves.
    shelf.transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(physics::Raycast(world, atOrigin, 50)) << "a query sees the move at once";
    const auto hit = physics::Raycast(world, atTen, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &board);

    // Sets the position it already has, which changes nothing; the turn that follows must still
    // reach the board's body.
    shelf.transform().SetPosition({10, 0, 0});
    shelf.transform().Rotate({0, 90, 0});
    world.Tick(1.0f / 60);
    EXPECT_FALSE(physics::Raycast(world, atTen, 50)) << "turned away from the ray";
    // The quarter turn swings the board from 4 along z to 4 along x, from (10, 1, 4) to (14, 1,
    // 0), where a ray along +x meets it.
    EXPECT_TRUE(physics::Raycast(world, Ray{{0, 1, 0}, {1, 0, 0}}, 50));
}
