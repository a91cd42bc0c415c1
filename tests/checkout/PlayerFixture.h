/*
 * Builds a complete small scene in the constructor and runs one frame, so a test body begins with
 * components that have already started. A test then changes the shared input or device state, or
 * sends pointer events, steps the clock, and reads the result from the player, the managers or the
 * recorded HUD calls. Time moves only through the stepping helpers, so a change that is applied
 * during a frame shows after the next step. The services hold pointers to the fixture's own input
 * and device, which is why later edits to them reach the running scene.
 */
#pragma once
// A small store for the player's tests: a floor with real Bullet physics, the player and its
// on-screen controls as the game builds them, the game and UI managers wired to them, and
// helpers for boxes, trigger volumes, fingers and time on the fixed 1/60 s clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checkout/FirstPersonController.h"
#include "checkout/FixedJoystick.h"
#include "checkout/GameManager.h"
#include "checkout/InputController.h"
#include "checkout/PlayerInput.h"
#include "checkout/TouchPad.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/physics/CreateBulletPhysicsWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Collider.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Physics.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/InputState.h"
#include "scenes/player/PlayerBuilder.h"
#include "scenes/player/PlayerControlsBuilder.h"
#include "scenes/player/PlayerWiring.h"
#include "screens/UIManager.h"
#include "support/CallRecorder.h"
#include "support/Steps.h"

namespace sup::test {

class PlayerFixture : public ::testing::Test {
  protected:
    static constexpr Vec2 kScreen{1920, 1080};

    // Members are destroyed in reverse order, so the world goes before the physics, input and
    // device that its services point to. Keep these declared above it.
    std::unique_ptr<PhysicsWorld> physicsWorld = CreateBulletPhysicsWorld();
    InputState input;
    DeviceInfo device;
    World world;
    PlayerObjects player;
    PlayerControls controls;
    // These raw pointers refer to objects and components created in the world, which must outlive
    // their use. They stay null until BuildScene fills them.
    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
    CallRecorder calls;  // what the HUD was asked
    EventSystem* events = nullptr;
    GameObject* scanningPoint = nullptr;
    GameObject* exitPoint = nullptr;
    GameObject* exitButton = nullptr;
    GameObject* cleanerHand = nullptr;
    GameObject* customerButton = nullptr;

    PlayerFixture() {
        device.screenWidth = int(kScreen.x);
        device.screenHeight = int(kScreen.y);
        auto services = std::make_shared<Services>();
        // The services are set before the physics system and the scene, because both are handed
        // just the world and have no other route to these objects.
        services->physics = physicsWorld.get();
        services->input = &input;
        services->device = &device;
        world.SetServices(services);
        physics::InstallPhysicsSystem(world);
        BuildScene();
    }

    // The player stands at the origin facing +z, the counter camera and the managers around.
    void BuildScene() {
        world.BeginBatch();
        // The box is 1 m thick and centred at -0.5, so its top face is at y = 0. It reaches 30 m
        // each way, which keeps the scanning and exit points on solid floor.
        Box("floor", {0, -0.5f, 0}, {60, 1, 60});
        GameObject& uiRoot = world.CreateObject("EventSystem");
        uiRoot.AddComponent<UiSystem>().SetScreen(kScreen);
        events = &uiRoot.AddComponent<EventSystem>();

        player = BuildPlayer(world, {{0, 0.02f, 0}, Quat{}, 1.6f});
        controls = BuildPlayerControls(world, player);

        GameObject& counterCamera = world.CreateObject("counterCamera");
        counterCamera.transform().SetPosition({0, 3, 10});
        auto& counterVirtualCamera = counterCamera.AddComponent<VirtualCamera>();
        // Priority 0 is below the player camera's 10, so the view starts at the player. Entering
        // the scanning view raises it to 100.
        counterVirtualCamera.SetPriority(0);
        GameObject& itemsCamera = world.CreateObject("itemsCamera");
        itemsCamera.SetActive(false);  // not the camera the rays start from
        GameObject& particles = world.CreateObject("counterParticles");
        auto& counterParticles = particles.AddComponent<ParticleSystem>();
        scanningPoint = &world.CreateObject("playerPositionForScanning");
        scanningPoint->transform().SetLocalPosition({20, 0.02f, 20});
        // The half turn makes the player face -z on arrival, so a test can tell the move to this
        // point from a plain walk along +z.
        scanningPoint->transform().SetLocalRotation(Quat::Euler(0, 180, 0));
        exitPoint = &world.CreateObject("playerPositionAtExitFromScanningView");
        exitPoint->transform().SetPosition({20, 0.02f, 26});

        GameObject& managers = world.CreateObject("GameManager");
        gm = &managers.AddComponent<GameManager>();
        gm->counterVirtualCamera = counterVirtualCamera;
        gm->itemsMainCamera = &itemsCamera.AddComponent<Camera>();
        gm->counterParticles = counterParticles;
        gm->playerPositionForScanning = scanningPoint;
        gm->playerPositionAtExitFromScanningView = exitPoint;
        WirePlayerToGameManager(*gm, player, controls);

        GameObject& uiObject = world.CreateObject("UIManager");
        ui = &uiObject.AddComponent<UIManager>();
        // Recording starts before the first frame, so HUD calls made at start would be counted
        // too.
        calls.Watch(*ui);
        WirePlayerToUIManager(*ui, controls);
        exitButton = &world.CreateObject("exitViewButton");
        // The button starts hidden, so finding it active later means that the scanning view showed
        // it.
        exitButton->SetActive(false);
        ui->exitViewButton = exitButton;
        cleanerHand = &world.CreateObject("interactionHandOfWasherMan");
        cleanerHand->SetActive(false);
        ui->washerMan.interactionHandOfWasherMan = cleanerHand;
        customerButton = &world.CreateObject("handIntractionButton");
        customerButton->SetActive(false);
        ui->gamePlay.handIntractionButton = customerButton;
        world.EndBatch();
        // Runs after the references above are set, so the components start with their wiring
        // complete.
        Frames(1);
    }

    void Frames(int count) { StepFrames(world, count); }
    void Seconds(float seconds) { StepSeconds(world, seconds); }

    // The position is the object's, and the box spans it plus centre, by half the size each way. A
    // volume at z 4 with depth 1 covers 3.5 to 4.5.
    GameObject& Box(const std::string& name, Vec3 at, Vec3 size, std::string tag = "Untagged",
                    Vec3 centre = {}) {
        GameObject& o = world.CreateObject(name);
        o.SetTag(std::move(tag));
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.center = centre;
        return o;
    }
    GameObject& Trigger(const std::string& name, Vec3 at, Vec3 size, std::string tag) {
        GameObject& o = Box(name, at, size, std::move(tag));
        o.GetComponent<BoxCollider>()->isTrigger = true;
        return o;
    }

    FirstPersonController& fpc() { return *player.firstPersonController; }
    PlayerInput& playerInput() { return *player.playerInput; }
    Transform& body() { return player.player->transform(); }
    Vec3 position() { return body().position(); }

    // The centre of the walk stick on the screen, in pixels from the top-left.
    Vec2 StickCentre() {
        const Rect r = controls.fixedJoystick->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Half the width is taken for both axes, which treats the stick as round.
    float StickRadius() {
        return controls.fixedJoystick->GetComponent<RectTransform>()->ScreenRect().width / 2;
    }
    // Puts the player at a point facing +z, with the main camera cut to its head.
    void Place(Vec3 at, float yaw = 0) {
        // The two frames are live: held walk input moves the player and gravity pulls it during
        // them. To keep it in the air, set stopPlayer first. The jump in position can also enter
        // or leave trigger volumes.
        body().SetPositionAndRotation(at, Quat::Euler(0, yaw, 0));
        Frames(2);
    }
};

}  // namespace sup::test
