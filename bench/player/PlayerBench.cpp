// Cost of the player in the shipped store: one whole frame with the player walking (its three
// sight rays, ground sphere and capsule sweep, plus the physics step), and the controller's
// own update alone.

#include <benchmark/benchmark.h>

#include <memory>

#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Physics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/InputState.h"
#include "scenes/player/PlayerBuilder.h"
#include "scenes/player/PlayerControlsBuilder.h"
#include "scenes/player/PlayerWiring.h"
#include "scenes/player/StoreWiring.h"
#include "scenes/store/StoreBuilder.h"
#include "support/ShippedData.h"

namespace sup {
namespace {

// The shipped store with a player, wired for ticking without a window. The services hold plain
// pointers to physicsWorld, input and device, so those are declared before world and outlive it:
// members are destroyed in reverse order. For the same reason the struct must stay at one address
// once built.
struct StoreWithPlayer {
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    InputState input;
    DeviceInfo device;
    World world;
    PlayerObjects player;

    StoreWithPlayer() {
        const StoreLayout& layout = test::ShippedLayout();
        auto services = std::make_shared<Services>();
        services->physics = physicsWorld.get();
        services->input = &input;
        services->device = &device;
        // Services go in before the physics system and the objects, so that anything looking them
        // up during setup finds them.
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        // The batch spans building and wiring, and closes before the first tick, so no frame runs
        // on a half-connected scene.
        world.BeginBatch();
        const StoreObjects store = BuildStore(world, layout, test::ShippedContent());
        GameObject& ui = world.CreateObject("EventSystem");
        ui.AddComponent<UiSystem>();
        ui.AddComponent<EventSystem>();
        player = BuildPlayer(world, {{}, Quat{}, layout.player.eyeHeight});
        const PlayerControls controls = BuildPlayerControls(world, player);
        auto& gm = world.CreateObject("GameManager").AddComponent<GameManager>();
        WirePlayerToGameManager(gm, player, controls);
        WireStoreToGameManager(gm, store);
        world.EndBatch();
        // One frame is spent here, outside the timed loops, to keep first-tick work out of the
        // figures.
        world.Tick(1.0f / 60);
    }
    // Walks in a slow circle so the rays keep meeting different things.
    void Steer() {
        // A constant move together with a constant look makes the circle. It is set once before
        // timing and the loops don't write it again.
        input.move = {0, 1};
        input.look = {4, 0};
    }
};

// Times the whole tick, so the store's other objects and systems count as well as the player.
void BM_PlayerWalkingFrameInStore(benchmark::State& state) {
    StoreWithPlayer scene;
    scene.Steer();
    for (auto _ : state) scene.world.Tick(1.0f / 60);
    state.SetLabel("one 1/60 s frame of the store with the player walking");
}
BENCHMARK(BM_PlayerWalkingFrameInStore)->Unit(benchmark::kMicrosecond);

void BM_FirstPersonControllerUpdate(benchmark::State& state) {
    StoreWithPlayer scene;
    scene.Steer();
    // Runs a frame with the steering already applied, so the controller starts the loop from a
    // walking state.
    scene.world.Tick(1.0f / 60);
    FirstPersonController& controller = *scene.player.firstPersonController;
    // Calls the controller directly, without ticking the world, which leaves the physics step and
    // the other components out of the time. LateUpdate follows Update to form one controller
    // frame.
    for (auto _ : state) {
        controller.Update();
        controller.LateUpdate();
    }
    state.SetLabel("walk, ground sphere, three sight rays and look");
}
BENCHMARK(BM_FirstPersonControllerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sup
