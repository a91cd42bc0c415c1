#pragma once
// The player walking the store in first person: gravity, jump, ground test and walking on the
// character capsule; look by pitching the camera target and turning the body; three sight
// rays (laptop, cleaner, waiting customer) that raise interaction buttons; and the trigger
// volumes that switch to the scanning view, show the door alert or arm the laptop.

#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Physics.h"

namespace sup {

class Camera;
class CharacterController;
class GameObject;
class InputController;
class PlayerInput;

class FirstPersonController : public Component {
  public:
    static constexpr float kTerminalVelocity = 53;
    static constexpr float kLookThreshold = 0.01f;  // minimum squared length of the look input
    static constexpr float kSpeedOffset = 0.1f;     // a speed this close to the target snaps to it
    static constexpr float kStartRotationSpeed = 3;
    static constexpr float kLaptopRayLength = 50;
    static constexpr float kCleanerRayLength = 20;
    static constexpr float kCustomerRayLength = 50;
    static constexpr float kCleanerShowDistance = 3;
    static constexpr float kCleanerHideDistance = 3.2f;
    static constexpr float kCustomerReach = 3;
    static constexpr int kTutorialLevel = 1;        // the customer ray waits for this level's
    static constexpr int kTutorialServedCount = 2;  // second served customer
    static constexpr const char* kMissingInputControllerError =
        "Assign reference of input Contrller in inspetor at FirstPerson Controller script";

    // Settings.
    float MoveSpeed = 4;
    float SprintSpeed = 6;
    float RotationSpeed = 1;  // becomes kStartRotationSpeed at the start step
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    float JumpTimeout = 0.1f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    std::uint32_t GroundLayers = physics::kAllLayers;
    float TopClamp = 90;
    float BottomClamp = -90;
    Ref<GameObject> CameraTarget;  // pitched by look; carries the player's camera

    // State and references.
    bool stopPlayer = false;  // no walking, jump or gravity; look still works
    Ref<InputController> inputController;
    Ref<Camera> mainCamera;  // the rays start here; found at start when unset
    float distance = 0;      // of the last sight-ray hit measured
    bool isInteractionHandButtonActive = false;
    bool islaptopOpendThroughRayCast = false;
    bool isInterationHandOfWasherManActiveThroughRayCast = false;
    bool playerIsInLaptopArea = false;
    std::uint32_t layerMask = physics::kAllLayers;  // what the cleaner ray tests

    // The laptop opens the marketplace again only after this (or leaving its area).
    void ResetLaptopState();
    void ResetWasherPanelHand();

    float cameraPitch() const { return cameraTargetPitch_; }
    float speed() const { return speed_; }
    float verticalVelocity() const { return verticalVelocity_; }
    float rotationVelocity() const { return rotationVelocity_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerStay(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

  private:
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void CameraRotation();
    void LaptopRay();
    void CleanerRay();
    void CustomerRay();
    bool IsCustomerRayOn() const;
    void ShowCleanerHand(bool shown);
    void ShowInteractionButton(bool shown);
    Camera* RayCamera();
    std::optional<RaycastHit> SightRay(float length, std::uint32_t mask);

    Ref<CharacterController> controller_;
    Ref<PlayerInput> input_;
    float cameraTargetPitch_ = 0;
    float speed_ = 0;
    float rotationVelocity_ = 0;
    float verticalVelocity_ = 0;
    float jumpTimeoutDelta_ = 0;
    float fallTimeoutDelta_ = 0;
};

}  // namespace sup
