// GameManager: the scanning view behind the counter and the player references it uses.

#include "common/StaticVariables.h"
#include "checkout/FirstPersonController.h"
#include "checkout/GameManager.h"
#include "checkout/InputController.h"
#include "platform/core/Camera.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/UIManager.h"

namespace sup {

// Fills only empty references, so ones assigned beforehand are kept. The input controller found
// here is the one ExitFromScanningView depends on.
void GameManager::FindPlayerReferences() {
    if (!firstPersonController && player)
        firstPersonController = player->GetComponent<FirstPersonController>();
    if (!inputController) inputController = world().FindComponent<InputController>(true);
}

// The bounds are tested from the widest down, so each needs only a lower limit: 16:9 (1.78) gives
// 59, 16:10 (1.6) gives 65, 4:3 (1.33) gives 85 and 5:4 (1.25) gives none.
std::optional<float> GameManager::ItemsCameraFovForAspect(float aspect) {
    if (aspect >= 1.7f) return 59.0f;
    if (aspect >= 1.5f) return 65.0f;
    if (aspect >= 1.3f) return 85.0f;
    return std::nullopt;
}

// Falls back from the main camera to the device, then to a default DeviceInfo, so the caller gets
// an aspect even without a camera.
float GameManager::MainCameraAspect() const {
    if (const Camera* camera = Camera::Main(world())) return camera->aspect();
    const DeviceInfo* device = world().services().device;
    return device ? device->aspect() : DeviceInfo{}.aspect();
}

// Leaving restores the panel, particles, camera priority and field of view but does not move the
// player; the exit button's route does that in InputController. Each reference is tested
// separately, so one missing object doesn't stop the rest of the switch.
void GameManager::SetCameraViewForScanning(bool cameraStatus) {
    if (!cameraStatus) {
        SetJoystickPanelShown(true);
        // Walking out leaves the view as the exit button does: touch look works again.
        if (UIManager::instance) UIManager::instance->ResetSetUIAtExitFromScanningView();
        isPlayerAtCounter = false;
        if (counterParticles) counterParticles->Play();
        if (counterVirtualCamera) counterVirtualCamera->SetPriority(kCounterCameraWalkingPriority);
        if (itemsMainCamera) itemsMainCamera->fieldOfView = kWalkingItemsFov;
        return;
    }
    // Walking stops before the player is moved behind the counter, so held stick input can't carry
    // them off the spot. ResetPlayerMovement lifts the stop after 1 second.
    if (firstPersonController) firstPersonController->stopPlayer = true;
    isPlayerAtCounter = true;
    if (counterVirtualCamera) counterVirtualCamera->SetPriority(kCounterCameraScanningPriority);
    if (itemsMainCamera)
        if (const auto fov = ItemsCameraFovForAspect(MainCameraAspect()))
            itemsMainCamera->fieldOfView = *fov;
    if (counterParticles) counterParticles->Stop();
    SetJoystickPanelShown(false);
    if (player && playerPositionForScanning)
        SetObjectPositionAndRotation(*player, *playerPositionForScanning, PositionType::local);
    // The joystick panel stays hidden; only the freeze ends.
    StartRoutine(ResetPlayerMovement(kScanningFreezeSeconds));
    if (UIManager::instance) UIManager::instance->SetUIForScanningView();
}

// Fades the panel through its CanvasGroup and leaves its object active. Alpha alone would leave an
// invisible stick that still takes touches, so interaction and ray blocking are switched along
// with it.
void GameManager::SetJoystickPanelShown(bool shown) {
    if (!UIManager::instance) return;
    GameObject* panel = UIManager::instance->Panel(UIManager::Panels::JoyStick);
    CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

Routine GameManager::ResetPlayerMovement(float duration) {
    co_await WaitSeconds(duration);
    // Tested again after the wait, since the controller may be gone by then.
    if (firstPersonController) firstPersonController->stopPlayer = false;
}

// The customer's instruction is dismissed first, so it goes even when there is no input controller
// and the view stays open. The rest of the exit runs over time in InputController.
void GameManager::ExitFromScanningView() {
    if (currentCustomerMovementFS) currentCustomerMovementFS->DeactiveInstructionAtItems();
    if (!inputController) {
        log::Error("GameManager has no input controller to leave the scanning view with");
        return;
    }
    inputController->StartExitFromScanningView();
}

// Clears the counters and the started flag only; itemsScannedIds keeps its ids. With the flag
// down, the next product touched starts scanning again.
void GameManager::ResetValues() {
    total_itemsNeedToBeScanned = 0;
    totalProductsScanned = 0;
    sucessfullyScannedProductsCount = 0;
    isScanningStarted = false;
}

void GameManager::SetBasketCollider(bool enabled) {
    if (basketCollider) basketCollider->SetEnabled(enabled);
}

// The lock closes at once, before the routine is started, so a second touch in the same frame is
// already refused.
void GameManager::StopDragForAMoment() {
    isReadyForDrag = false;
    StartRoutine(ReadyForDragLater());
}

Routine GameManager::ReadyForDragLater() {
    co_await StaticVariables::waitZeroFive;
    isReadyForDrag = true;
}

}  // namespace sup
