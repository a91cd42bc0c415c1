/*
 * Builds the store in a bare world with real physics and navigation, without the rest of the game.
 * The services must be set and both systems installed before scene 1 loads, because its builder
 * creates the store and then bakes the navigation mesh from it.
 */
#include "scenes/store/StoreFixture.h"

#include "platform/core/Services.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreNavMesh.h"

namespace sup::test {

void StoreFixture::SetUp() {
    physicsWorld = CreateBulletPhysicsWorld();
    navWorld = CreateDetourNavigationWorld();
    auto services = std::make_shared<Services>();
    services->physics = physicsWorld.get();
    services->navigation = navWorld.get();
    world.SetServices(services);
    physics::InstallPhysicsSystem(world);
    navigation::InstallNavigationSystem(world);
    // Counted before any scene exists, as the baseline for finding handles left behind.
    physicsHandlesBefore = physicsWorld->LiveHandleCount();
    navHandlesBefore = navWorld->LiveHandleCount();
    world.RegisterScene(0, "empty", [](World&) {});
    world.RegisterScene(1, "gameplay", [this](World& w) {
        store = BuildStore(w, layout, ShippedContent());
        baked = BakeStoreNavMesh(w, layout);
    });
    world.LoadScene(1);
    ASSERT_TRUE(store.root) << "the gameplay scene did not build the store";
}

}  // namespace sup::test
