/*
 * Moves and turns the first-person player and finds out what the player is looking at. Each Update
 * walks the capsule from the input component's values, then casts sight rays for the laptop, the
 * cleaner and a waiting customer, whose hits open screens or switch hand buttons through the UI
 * manager. LateUpdate turns the view. Setting stopPlayer halts the walking steps only; the rays
 * and the view carry on. Trigger volumes switch the scanning camera at the counter and tell the
 * laptop ray when it may work, and flags remember what a ray has already opened or shown.
 */
#include "checkout/FirstPersonController.h"

#include <cmath>

#include "common/StaticVariables.h"
#include "checkout/CheckoutCustomer.h"
#include "checkout/GameManager.h"
#include "checkout/InputController.h"
#include "checkout/PlayerInput.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/ParticleSystem.h"
#include "save/CustomerJsonData.h"
#include "screens/UIManager.h"

namespace sup {

namespace {

// Takes off or adds one full turn at most before clamping: 370 becomes 10 and -400 becomes -40,
// but 800 becomes 440 and ends at max.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return maths::Clamp(angle, min, max);
}

// Rounds to 3 decimals, halves to even, so the speed settles on exact values.
float Round3(float value) {
    // For example, 2.0625 gives 2062.5, which rounds to the even 2062 and comes back as 2.062.
    return static_cast<float>(std::nearbyint(double(value) * 1000) / 1000);
}

bool IsSelfOrChild(const GameObject& object, const GameObject& self) {
    return &object == &self || object.IsChildOf(self);
}

}  // namespace

// Either component may be absent, so the methods below test both pointers before use.
void FirstPersonController::Awake() {
    controller_ = GetComponent<CharacterController>();
    input_ = GetComponent<PlayerInput>();
}

// Replaces any RotationSpeed set earlier. The jump timer starts full, so the first jump has to
// wait until JumpTimeout has run down on the ground.
void FirstPersonController::Start() {
    RotationSpeed = kStartRotationSpeed;
    jumpTimeoutDelta_ = JumpTimeout;
    fallTimeoutDelta_ = FallTimeout;
    RayCamera();
}

// The order matters: JumpAndGravity works with the Grounded value of the last check, and Move then
// applies the vertical speed it has just set.
void FirstPersonController::Update() {
    if (!stopPlayer) {
        JumpAndGravity();
        GroundedCheck();
        Move();
    }
    LaptopRay();
    CleanerRay();
    CustomerRay();
}

void FirstPersonController::LateUpdate() {
    CameraRotation();
}

// ---------------------------------------------------------------- walking

void FirstPersonController::JumpAndGravity() {
    const float dt = time().deltaTime;
    if (Grounded) {
        fallTimeoutDelta_ = FallTimeout;
        // A small push keeps the capsule pressed to the floor.
        if (verticalVelocity_ < 0) verticalVelocity_ = -2;
        // This is the launch speed that just reaches JumpHeight, and it needs a negative Gravity:
        // a height of 1.2 with gravity -15 gives the root of 36, so 6 upwards.
        if (input_ && input_->jump && jumpTimeoutDelta_ <= 0)
            verticalVelocity_ = std::sqrt(JumpHeight * -2 * Gravity);
        if (jumpTimeoutDelta_ >= 0) jumpTimeoutDelta_ -= dt;
    } else {
        // Refilled in the air and counted down on the ground, so each landing is followed by a
        // pause before the next jump. Clearing the input drops a press made in the air instead of
        // saving it for the landing.
        jumpTimeoutDelta_ = JumpTimeout;
        if (fallTimeoutDelta_ >= 0) fallTimeoutDelta_ -= dt;
        if (input_) input_->jump = false;
    }
    if (verticalVelocity_ < kTerminalVelocity) verticalVelocity_ += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
    // GroundedOffset is subtracted, so a positive value lowers the sphere and a negative one
    // raises it.
    const Vec3 centre = transform().position() - Vec3{0, GroundedOffset, 0};
    // The player's own capsule is no ground.
    Grounded = false;
    for (GameObject* o : physics::OverlapSphere(world(), centre, GroundedRadius, GroundLayers)) {
        if (IsSelfOrChild(*o, gameObject())) continue;
        Grounded = true;
        return;
    }
}

void FirstPersonController::Move() {
    if (!controller_) return;
    const Vec2 move = input_ ? input_->move : Vec2{};
    const bool still = move == Vec2{};
    float targetSpeed = input_ && input_->sprint ? SprintSpeed : MoveSpeed;
    if (still) targetSpeed = 0;

    // Starts from the speed the controller reports, not the one last asked for. Height is left out
    // because verticalVelocity_ handles it.
    Vec3 velocity = controller_->velocity();
    velocity.y = 0;
    const float currentHorizontalSpeed = velocity.Length();
    const float inputMagnitude = input_ && input_->analogMovement ? move.Length() : 1;
    const float dt = time().deltaTime;

    if (currentHorizontalSpeed < targetSpeed - kSpeedOffset ||
        currentHorizontalSpeed > targetSpeed + kSpeedOffset) {
        // Covers a share of the gap each frame: from 0 towards 4 with dt 0.02 and a rate of 10,
        // the share is 0.2 and the speed 0.8, then 1.44. The clamp keeps a long frame from
        // overshooting the target.
        const float t = maths::Clamp(dt * SpeedChangeRate, 0.0f, 1.0f);
        const float lerped =
            currentHorizontalSpeed + (targetSpeed * inputMagnitude - currentHorizontalSpeed) * t;
        speed_ = Round3(lerped);
    } else {
        speed_ = targetSpeed;
    }

    // Stays zero without input, so the player stops sideways movement at once even while speed_ is
    // still falling. Normalizing keeps diagonal walking from being faster.
    Vec3 direction;
    if (!still)
        direction = (transform().right() * move.x + transform().forward() * move.y).Normalized();
    controller_->Move(direction * (speed_ * dt) + Vec3{0, verticalVelocity_ * dt, 0});
}

void FirstPersonController::CameraRotation() {
    if (!input_) return;
    const Vec2 look = input_->look;
    // The squared length is compared with the threshold as it stands, so a threshold of 0.01 would
    // mean a look length of 0.1.
    if (look == Vec2{} || look.x * look.x + look.y * look.y < kLookThreshold) return;
    // A mouse gives a distance per frame already; sticks and touch give a rate.
    const float factor =
        input_->currentControlScheme() == PlayerInput::kKeyboardMouse ? 1.0f : time().deltaTime;
    // Pitch is kept as a running, clamped angle and goes to CameraTarget alone, while yaw turns
    // the whole body. Move therefore follows where the player faces, but looking up or down does
    // not tilt the walk.
    cameraTargetPitch_ += look.y * RotationSpeed * factor;
    rotationVelocity_ = look.x * RotationSpeed * factor;
    cameraTargetPitch_ = ClampAngle(cameraTargetPitch_, BottomClamp, TopClamp);
    if (CameraTarget)
        CameraTarget->transform().SetLocalRotation(
            Quat::Euler(cameraTargetPitch_, 0, 0));
    transform().SetRotation(Quat::AngleAxis(rotationVelocity_, Vec3::Up()) *
                            transform().rotation());
}

// ---------------------------------------------------------------- sight rays

Camera* FirstPersonController::RayCamera() {
    // Looked up again whenever the stored camera is empty, so a camera that appears later is still
    // found.
    if (!mainCamera) mainCamera = Camera::Main(world());
    return mainCamera.get();
}

std::optional<RaycastHit> FirstPersonController::SightRay(float length, std::uint32_t mask) {
    const Camera* camera = RayCamera();
    if (!camera) return std::nullopt;
    const Transform& eye = camera->transform();
    // What the player looks at: the volumes that only sense who walks in stand in no one's way.
    return physics::Raycast(world(), Ray{eye.position(), eye.forward()}, length, mask,
                            TriggerQuery::Ignore);
}

void FirstPersonController::LaptopRay() {
    // The flag set below makes one look open the marketplace once; ResetLaptopState must clear it
    // before the laptop can open again.
    if (!playerIsInLaptopArea) return;
    const auto hit = SightRay(kLaptopRayLength, physics::kAllLayers);
    if (!hit || !hit->object->CompareTag(StaticVariables::laptop) || islaptopOpendThroughRayCast)
        return;
    islaptopOpendThroughRayCast = true;
    if (UIManager::instance) UIManager::instance->OpenMarketPlace();
    if (GameManager::instance && GameManager::instance->laptopOutline)
        GameManager::instance->laptopOutline->SetEnabled(true);
}

void FirstPersonController::CleanerRay() {
    const auto hit = SightRay(kCleanerRayLength, layerMask);
    // Looking at nothing leaves the hand as it was; only a hit on something else hides it here.
    if (!hit) return;
    if (!hit->object->CompareTag(StaticVariables::washerMan)) {
        ShowCleanerHand(false);
        return;
    }
    // Measured from the player to the object's own position, not to the point hit. Showing and
    // hiding have separate limits, and between them the hand keeps its state.
    distance = Distance(transform().position(), hit->object->transform().position());
    if (distance < kCleanerShowDistance && !isInterationHandOfWasherManActiveThroughRayCast)
        ShowCleanerHand(true);
    else if (distance > kCleanerHideDistance && isInterationHandOfWasherManActiveThroughRayCast)
        ShowCleanerHand(false);
}

void FirstPersonController::ShowCleanerHand(bool shown) {
    isInterationHandOfWasherManActiveThroughRayCast = shown;
    if (UIManager::instance) UIManager::instance->ActiveHandForWasherMan(shown);
}

bool FirstPersonController::IsCustomerRayOn() const {
    if (GameManager::instance && GameManager::instance->isPlayerAtCounter) return false;
    const CustomerJsonData* customers = CustomerJsonData::Instance.get();
    if (!customers) return false;
    const auto& levels = customers->levelWiseCustomersDataList;
    // The list must hold more than kTutorialLevel entries before that index is read; a shorter one
    // keeps the ray off.
    if (static_cast<int>(levels.size()) <= kTutorialLevel) return false;
    return levels[kTutorialLevel].totalServedCustomers >= kTutorialServedCount;
}

void FirstPersonController::CustomerRay() {
    if (!IsCustomerRayOn()) return;
    const auto hit = SightRay(kCustomerRayLength, physics::kAllLayers);
    if (!hit) return;
    // The collider hit may belong to a child object, so the customer is looked for among its
    // parents too.
    CheckoutCustomer* customer = hit->object->CompareTag(StaticVariables::NPC)
                                     ? hit->object->GetComponentInParent<CheckoutCustomer>()
                                     : nullptr;
    if (!customer) {
        ShowInteractionButton(false);
        return;
    }
    GameManager* gm = GameManager::instance.get();
    distance = Distance(transform().position(), hit->object->transform().position());
    if (distance < kCustomerReach && !isInteractionHandButtonActive) {
        isInteractionHandButtonActive = true;
        if (gm) gm->currentCustomerWaitingForMissingItems = customer;
        // A customer not waiting yet gets no button until the player looks away and back.
        if (customer->IsOutOfStockTimerRunning() && UIManager::instance)
            UIManager::instance->ActiveDeactiveInterationButton(true);
    } else if (distance > kCustomerReach && isInteractionHandButtonActive) {
        if (gm) gm->currentCustomerWaitingForMissingItems = customer;
        ShowInteractionButton(false);
    }
}

void FirstPersonController::ShowInteractionButton(bool shown) {
    isInteractionHandButtonActive = shown;
    if (UIManager::instance) UIManager::instance->ActiveDeactiveInterationButton(shown);
}

void FirstPersonController::ResetLaptopState() {
    islaptopOpendThroughRayCast = false;
    if (GameManager::instance && GameManager::instance->laptopOutline)
        GameManager::instance->laptopOutline->SetEnabled(false);
}

// Clears the flag without touching the UI, so the next close look at the cleaner calls for the
// hand again.
void FirstPersonController::ResetWasherPanelHand() {
    isInterationHandOfWasherManActiveThroughRayCast = false;
}

// ---------------------------------------------------------------- trigger volumes

void FirstPersonController::OnTriggerEnter(GameObject& other) {
    if (other.CompareTag(StaticVariables::tagCounterParticle)) {
        if (GameManager::instance) GameManager::instance->SetCameraViewForScanning(true);
    } else if (other.CompareTag(StaticVariables::door)) {
        if (UIManager::instance) UIManager::instance->OpenAlertAtSuperMarketDoor();
    }
}

void FirstPersonController::OnTriggerStay(GameObject& other) {
    // Set on every stay call, so it holds while the player remains inside; OnTriggerExit clears
    // it.
    if (other.CompareTag(StaticVariables::laptopArea)) playerIsInLaptopArea = true;
}

void FirstPersonController::OnTriggerExit(GameObject& other) {
    if (other.CompareTag(StaticVariables::tagCounterParticle)) {
        if (GameManager::instance) GameManager::instance->SetCameraViewForScanning(false);
        if (!inputController) {
            log::Error(kMissingInputControllerError);
            return;
        }
        inputController->exitFromScanView = false;
    } else if (other.CompareTag(StaticVariables::laptopArea)) {
        playerIsInLaptopArea = false;
        ResetLaptopState();
    }
}

}  // namespace sup
