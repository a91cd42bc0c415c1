// The player in the shipped store: walks from the start point into the counter volume, the
// scanning view switches, and the exit button brings the player back out.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "checkout/InputController.h"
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
#include "screens/UIManager.h"
#include "support/ShippedData.h"
#include "support/Steps.h"

namespace sup::test {

namespace {

// Steers a simulated player through the shipped store with the same look and move input a device
// would give, and checks how entering and leaving the counter volume changes the game state. SetUp
// builds store, player, controls and managers in one world, wires them together and runs a frame.
// WalkThrough then closes the loop each frame: it reads the player's pose, writes the shared input
// and steps the world. The test depends on its order, since the exit is only tried once the walk
// has put the player at the counter. Distances ignore height.
float Horizontal(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

class StoreWalk : public ::testing::Test {
  protected:
    // The services hold raw pointers to the physics world, input and device. These are declared
    // before the world, so C++ destroys them after it and the pointers stay valid while the world
    // is torn down.
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    InputState input;
    DeviceInfo device;
    World world;
    StoreObjects store;
    PlayerObjects player;
    PlayerControls controls;
    GameManager* gm = nullptr;

    void SetUp() override {
        auto services = std::make_shared<Services>();
        services->physics = physicsWorld.get();
        services->input = &input;
        services->device = &device;
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);

        world.BeginBatch();
        store = BuildStore(world, ShippedLayout(), ShippedContent());
        GameObject& uiRoot = world.CreateObject("EventSystem");
        uiRoot.AddComponent<UiSystem>();
        uiRoot.AddComponent<EventSystem>();
        player = BuildPlayer(world, {{}, Quat{}, ShippedLayout().player.eyeHeight});
        controls = BuildPlayerControls(world, player);
        gm = &world.CreateObject("GameManager").AddComponent<GameManager>();
        WirePlayerToGameManager(*gm, player, controls);
        WireStoreToGameManager(*gm, store);
        gm->itemsMainCamera = &world.CreateObject("itemsCamera").AddComponent<Camera>();
        UIManager& ui = world.CreateObject("UIManager").AddComponent<UIManager>();
        WirePlayerToUIManager(ui, controls);
        world.EndBatch();
        Frames(1);
    }

    void Frames(int count) { StepFrames(world, count); }
    Vec3 position() const { return player.player->transform().position(); }

    // Turns towards each point and walks there with the device's walk and look input, as the
    // automation steers the player. False if it does not get there in time.
    bool WalkThrough(const std::vector<Vec3>& points, float maxSeconds) {
        // One budget at 60 frames per second covers the whole route, not each point: 40 seconds
        // give 2400 frames.
        int frames = int(maxSeconds * 60);
        for (const Vec3& target : points) {
            while (Horizontal(position(), target) > 0.3f) {
                if (frames-- <= 0) return false;
                const Vec3 f = player.player->transform().forward();
                const float have = std::atan2(f.x, f.z) * maths::Rad2Deg;
                const Vec3 to = target - position();
                const float want = std::atan2(to.x, to.z) * maths::Rad2Deg;
                // Headings jump at 180 degrees, so the raw difference can point the long way
                // round. Having 170 and wanting -170 gives -340, which is really a turn of 20.
                const float error = maths::WrapAngle(want - have);
                input.look = {maths::Clamp(error * 2, -40, 40), 0};
                // Look input is twice the error, capped at 40, so it is at full rate from 20
                // degrees on. Walking waits until the error is below 35 degrees; before that the
                // player turns on the spot.
                input.move = std::fabs(error) < 35 ? Vec2{0, 1} : Vec2{};
                Frames(1);
                // Being at the counter ends this leg early, because the player is then moved to
                // the scanning point and would no longer approach the target. True can therefore
                // mean either arrival or counter entry, so the caller checks the flag itself.
                if (gm->isPlayerAtCounter) break;
            }
        }
        input.look = {};
        input.move = {};
        return true;
    }
};

TEST_F(StoreWalk, PlayerWalksFromTheStartIntoTheCounterVolumeAndTheScanningViewSwitches) {
    const Vec3 start = store.playerStartPosition->transform().position();
    EXPECT_LT(Horizontal(position(), start), 0.05f) << "placed at the start point";
    ASSERT_TRUE(gm->counterVirtualCamera);
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);

    const Vec3 volume = store.counter.particleVolume->transform().position();
    const Vec3 exit = store.playerPositionAtExitFromScanningView->transform().position();
    // Round the counter's end (it runs from x 5.5 to 11.5 at z 13.4), then in from behind.
    const std::vector<Vec3> route = {{12.8f, 0, 12}, {12.8f, 0, 16.3f}, exit, volume};
    ASSERT_TRUE(WalkThrough(route, 40)) << "stuck at " << position().x << ", " << position().z;
    ASSERT_TRUE(gm->isPlayerAtCounter);
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 100);
    EXPECT_FALSE(gm->counterParticles->isPlaying());
    const Vec3 scanning = store.playerPositionForScanning->transform().position();
    EXPECT_LT(Horizontal(position(), scanning), 0.05f);

    Frames(90);
    EXPECT_TRUE(gm->isPlayerAtCounter) << "the scanning point lies inside the counter volume";
    EXPECT_FALSE(player.firstPersonController->stopPlayer);

    gm->ExitFromScanningView();
    // The move to the exit point is checked before any frame runs, while the flag, camera and
    // particles get 40 frames to settle.
    EXPECT_LT(Horizontal(position(), exit), 0.05f);
    Frames(40);
    EXPECT_FALSE(gm->isPlayerAtCounter);
    EXPECT_EQ(gm->counterVirtualCamera->priority(), 0);
    EXPECT_TRUE(player.firstPersonController->enabled());
    EXPECT_TRUE(gm->counterParticles->isPlaying());
}

}  // namespace sup::test
