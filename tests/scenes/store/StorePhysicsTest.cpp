// The store's bodies and volumes as the player and the products meet them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/StaticVariables.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Collider.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "scenes/store/StoreFixture.h"

namespace sup {
namespace {

// Runs the built store with real physics and checks what rays, a walking player and falling
// products meet. The player is a capsule with a probe that records, in order, the names of the
// volumes it enters and leaves; Walk() moves the capsule once per tick, and the tests then read
// the probe. Trigger reports and resting positions need steps, so tests run the world before they
// look. The last test unloads the store and compares the live physics and navigation handles with
// the fixture's earlier counts.
class TriggerProbe : public Component {
  public:
    std::vector<std::string> entered;
    std::vector<std::string> left;
    void OnTriggerEnter(GameObject& other) override { entered.push_back(other.name()); }
    void OnTriggerExit(GameObject& other) override { left.push_back(other.name()); }
    bool Entered(const std::string& name) const {
        return std::find(entered.begin(), entered.end(), name) != entered.end();
    }
};

class StorePhysicsTest : public test::StoreFixture {
  protected:
    Vec3 Eye(const LayoutPoint& p) const {
        return p.position + Vec3{0, layout.player.eyeHeight, 0};
    }

    // The player needs both components: Walk() dereferences the controller and the walking test
    // dereferences the probe, neither with a null check.
    GameObject& SpawnPlayer(Vec3 at) {
        world.BeginBatch();
        GameObject& player = world.CreateObject("Player");
        player.SetTag(std::string(StaticVariables::tagPlayer));
        player.transform().SetPosition(at);
        player.AddComponent<CharacterController>();
        player.AddComponent<TriggerProbe>();
        world.EndBatch();
        return player;
    }

    // Walks the capsule through the waypoints at walking speed, pressed to the floor.
    bool Walk(GameObject& player, const std::vector<Vec3>& waypoints, float maxSeconds) {
        auto& capsule = *player.GetComponent<CharacterController>();
        std::size_t next = 0;
        // The condition passed to RunUntil does the moving, so each evaluation makes one step and
        // a blocked capsule ends in a time-out, returning false.
        return RunUntil(
            [&] {
                // Tested first, because waypoints[next] would be out of range after the last one;
                // arrival is therefore reported one evaluation after the last waypoint is reached.
                if (next == waypoints.size()) return true;
                Vec3 to = waypoints[next] - player.transform().position();
                // Height is dropped, so a waypoint counts as reached by its place on the floor
                // alone.
                to.y = 0;
                if (to.Length() < 0.1f) ++next;
                // At 60 Hz a step is 4/60, about 0.067 m, which is shorter than the 0.1 m arrival
                // radius, so the capsule cannot jump over a waypoint. The length test avoids
                // normalising a zero vector.
                const Vec3 step =
                    to.Length() > 1e-4f ? to.Normalized() * (4.0f * test::kFrame) : Vec3{};
                capsule.Move(step + Vec3{0, -2.0f * test::kFrame, 0});
                return false;
            },
            maxSeconds);
    }
};

TEST_F(StorePhysicsTest, NothingSolidStandsBetweenTheStartAndTheLaptop) {
    const Vec3 eye = Eye(layout.player.start);
    const Vec3 to = store.laptop->transform().position() - eye;
    // Trigger volumes are ignored here, so only solid bodies can block the view; the length of 50
    // is a limit, not the distance.
    const auto hit = physics::Raycast(world, {eye, to.Normalized()}, 50.0f, physics::kAllLayers,
                                      TriggerQuery::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, store.laptop.get()) << hit->object->name();
}

// The game casts its laptop ray only inside the laptop area, where the area's own volume is
// behind the ray's start: even with every trigger volume counted as a hit, it meets the laptop.
TEST_F(StorePhysicsTest, TheLaptopRayFromInsideItsAreaHitsTheLaptop) {
    const LayoutBox& area = layout.laptop.area;
    // A quarter of the width from the centre is inside the area: with a width of 4 centred on x =
    // 10, the eye stands at 9 and the edge is at 8.
    const Vec3 eye{area.position.x - area.size.x * 0.25f, layout.player.eyeHeight, area.position.z};
    const Vec3 to = store.laptop->transform().position() - eye;
    const auto hit = physics::Raycast(world, {eye, to.Normalized()}, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->object->CompareTag(StaticVariables::laptop)) << hit->object->name();
}

TEST_F(StorePhysicsTest, ThePlayerWalksFromTheStartIntoTheCounterVolumeAndOutAgain) {
    GameObject& player = SpawnPlayer(layout.player.start.position);
    auto& probe = *player.GetComponent<TriggerProbe>();
    const Vec3 scan = layout.player.scanning.position;
    // A detour point 1 m beyond the counter's end in x, so the straight legs of the walk go round
    // the counter instead of into it.
    const Vec3 behindTheCounterEnd{
        layout.counter.body.position.x + layout.counter.body.size.x * 0.5f + 1.0f, 0,
        scan.z + 1.0f};
    ASSERT_TRUE(Walk(player, {behindTheCounterEnd, scan}, 30.0f))
        << "stuck at " << player.transform().position().x << ", "
        << player.transform().position().z;
    Run(0.1f);
    EXPECT_TRUE(probe.Entered("CounterParticle"));
    EXPECT_FALSE(probe.Entered("Door"));

    // Leaving the scanning view puts the player at a point outside the volume.
    player.transform().SetPosition(layout.player.exitFromScanning.position);
    // Setting the position reports nothing by itself; the exit arrives during these steps.
    Run(0.1f);
    EXPECT_NE(std::find(probe.left.begin(), probe.left.end(), "CounterParticle"), probe.left.end());
}

TEST_F(StorePhysicsTest, ProductsDroppedOnTheCounterSettleOnItsTop) {
    const float top = layout.counter.body.position.y + layout.counter.body.size.y * 0.5f;
    std::vector<GameObject*> products;
    world.BeginBatch();
    for (std::size_t i = 0; i < 6; ++i) {
        GameObject& product = world.CreateObject("product" + std::to_string(i));
        // Each product starts 0.5 above its slot and has to fall onto the counter.
        product.transform().SetPosition(layout.counter.itemPositionsAtCounter[i] +
                                        Vec3{0, 0.5f, 0});
        auto& body = product.AddComponent<Rigidbody>();
        body.drag = 2.5f;
        body.angularDrag = 2.5f;
        body.SetContinuousCollision(true);
        product.AddComponent<BoxCollider>().size = {0.12f, 0.12f, 0.12f};
        products.push_back(&product);
    }
    world.EndBatch();
    Run(3.0f);
    for (GameObject* product : products) {
        // The position is the centre of a 0.12 cube, so at rest it lies 0.06 above the top. A
        // product that fell off or sank in would miss the 0.02 tolerance.
        EXPECT_NEAR(product->transform().position().y, top + 0.06f, 0.02f) << product->name();
        EXPECT_LT(product->GetComponent<Rigidbody>()->velocity().Length(), 0.05f);
    }
}

TEST_F(StorePhysicsTest, UnloadingTheStoreReleasesEveryBodyAndAgent) {
    GameObject& walker = world.CreateObject("walker");
    walker.transform().SetPosition(layout.customers.spawnPoints[0].position);
    walker.AddComponent<NavigationAgent>();
    SpawnPlayer(layout.player.start.position);
    Run(0.1f);
    // Both counts must first rise above the baseline, or the equal counts after unloading would
    // prove nothing.
    ASSERT_GT(physicsWorld->LiveHandleCount(), physicsHandlesBefore);
    ASSERT_GT(navWorld->LiveHandleCount(), navHandlesBefore);
    // Scene 0 is the empty one, so loading it takes down the store, the player and the walker
    // together.
    world.LoadScene(0);
    EXPECT_EQ(physicsWorld->LiveHandleCount(), physicsHandlesBefore);
    EXPECT_EQ(navWorld->LiveHandleCount(), navHandlesBefore);
    // The fixture still holds the StoreObjects, so its references must turn false by themselves
    // once their objects are gone.
    EXPECT_FALSE(store.root);
    EXPECT_FALSE(store.queuePositions.front());
}

}  // namespace
}  // namespace sup
