#include "scenes/store/StoreFixture.h"

#include <stdexcept>

#include "platform/core/Services.h"
#include "platform/nav/CreateDetourNavigationWorld.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Physics.h"
#include "content/LoadGameContent.h"
#include "scenes/store/StoreBuilder.h"
#include "scenes/store/StoreNavMesh.h"

namespace sup::test {

const GameContent& ShippedContent() {
    static const GameContent content = [] {
        ContentLoadResult loaded = LoadGameContent(SUP_DATA_DIR);
        if (!loaded) throw std::runtime_error(loaded.Message());
        return std::move(*loaded.content);
    }();
    return content;
}

const StoreLayout& ShippedLayout() {
    static const StoreLayout layout = [] {
        StoreLayoutLoadResult loaded = LoadStoreLayout(SUP_DATA_DIR);
        if (!loaded) throw std::runtime_error(loaded.Message());
        return std::move(*loaded.layout);
    }();
    return layout;
}

void StoreFixture::SetUp() {
    physicsWorld = CreateBulletPhysicsWorld();
    navWorld = CreateDetourNavigationWorld();
    auto services = std::make_shared<Services>();
    services->physics = physicsWorld.get();
    services->navigation = navWorld.get();
    world.SetServices(services);
    physics::InstallPhysicsSystem(world);
    navigation::InstallNavigationSystem(world);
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

void StoreFixture::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace sup::test
