/*
 * Assembles the player: a capsule body with input and first-person control, a child at eye height
 * that carries the virtual camera, and the main camera that renders the view. The components are
 * linked to each other here and returned together, so later builders need not search for them. The
 * main camera comes last because a new one copies the pose of the eye-height child.
 */
#include "scenes/player/PlayerBuilder.h"

#include "common/StaticVariables.h"
#include "checkout/FirstPersonController.h"
#include "checkout/GroundCheck.h"
#include "checkout/MobileDisableAutoSwitchControls.h"
#include "checkout/PlayerInput.h"
#include "platform/core/CameraBrain.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/CharacterController.h"
#include "scenes/customers/CustomerTemplates.h"

namespace sup {

namespace {
constexpr int kPlayerCameraPriority = 10;
constexpr float kCapsuleRadius = 0.35f;
constexpr float kCapsuleHeight = 1.8f;

// Reuses the camera that sits beside an existing CameraBrain. If there is no brain, or its object
// has no Camera, a new object is made at the followed pose, and only then is an AudioListener
// added here.
Camera& MainCamera(World& world, const GameObject& follow) {
    if (CameraBrain* brain = world.FindComponent<CameraBrain>(true))
        if (Camera* camera = brain->GetComponent<Camera>()) return *camera;
    GameObject& object = world.CreateObject("Main Camera");
    object.transform().SetPositionAndRotation(follow.transform().position(),
                                              follow.transform().rotation());
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraBrain>();
    object.AddComponent<AudioListener>();
    return camera;
}
}  // namespace

PlayerObjects BuildPlayer(World& world, const PlayerPlacement& placement) {
    PlayerObjects out;
    GameObject& player = world.CreateObject("Player");
    player.SetTag(std::string(StaticVariables::tagPlayer));
    player.transform().SetPositionAndRotation(placement.position, placement.rotation);

    auto& capsule = player.AddComponent<CharacterController>();
    capsule.radius = kCapsuleRadius;
    capsule.height = kCapsuleHeight;
    // Raising the centre by half the height, 0.9 for 1.8, puts the capsule's bottom at the
    // player's origin, so the placement position is where the feet stand.
    capsule.center = {0, kCapsuleHeight / 2, 0};
    auto& input = player.AddComponent<PlayerInput>();
    player.AddComponent<MobileDisableAutoSwitchControls>().playerInput = input;

    GameObject& target = world.CreateObject("PlayerCameraRoot", &player);
    target.SetTag(std::string(StaticVariables::tagPlayerCamera));
    // The offset is local to the player, so the eye point moves and turns with the body.
    target.transform().SetLocalPosition({0, placement.eyeHeight, 0});
    auto& virtualCamera = target.AddComponent<VirtualCamera>();
    virtualCamera.SetPriority(kPlayerCameraPriority);

    auto& controller = player.AddComponent<FirstPersonController>();
    controller.CameraTarget = target;
    // A customer brushing the player's feet is no floor to jump from.
    controller.GroundLayers = physics::kAllLayers & ~physics_layers::Bit(kCustomerLayer);
    out.groundCheck = player.AddComponent<GroundCheck>();

    out.player = player;
    out.cameraTarget = target;
    out.playerVirtualCamera = virtualCamera;
    out.firstPersonController = controller;
    out.playerInput = input;
    out.mainCamera = MainCamera(world, target);
    controller.mainCamera = out.mainCamera;
    return out;
}

}  // namespace sup
