/*
 * Carries the on-screen controls to the player's input and runs the timed exit from the scanning
 * view. Update copies the stick and touch pad into PlayerInput on each run. GameManager starts the
 * exit, which raises exitFromScanView to suspend that copying, moves the player out, waits, and
 * then restores control.
 */
#include "checkout/InputController.h"

#include "common/StaticVariables.h"
#include "checkout/FirstPersonController.h"
#include "checkout/FixedJoystick.h"
#include "checkout/GameManager.h"
#include "checkout/PlayerInput.h"
#include "checkout/TouchPad.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "screens/UIManager.h"

namespace sup {

void InputController::Update() {
    // During an exit the last move and look values stay in PlayerInput; the player controller is
    // disabled meanwhile.
    if (exitFromScanView || !playerInput) return;
    const Vec2 stick = fixedJoystick ? fixedJoystick->Direction() : Vec2{};
    playerInput->move = {stick.x / kStrafeDivisor, stick.y * kForwardFactor};
    if (!touchPad) {
        playerInput->look = {};
        return;
    }
    // "Mouse Y" grows upward while pitch grows downward: the minus makes an upward drag look up.
    playerInput->look = {touchPad->GetAxis(TouchPad::kMouseX),
                         -touchPad->GetAxis(TouchPad::kMouseY)};
}

// The value lasts until the next Update that isn't suspended, which overwrites look with or
// without a touch pad.
void InputController::TouchLookInput(Vec2 look) {
    if (playerInput) playerInput->look = look;
}

void InputController::StartExitFromScanningView() {
    // A second press during the wait is ignored; a second routine would overlap the first and its
    // restore step.
    if (IsExitRunning()) return;
    exitRoutine_ = StartRoutine(ExitFromScanningView());
}

Routine InputController::ExitFromScanningView() {
    exitFromScanView = true;
    if (UIManager::instance) UIManager::instance->ResetSetUIAtExitFromScanningView();
    GameManager* gm = GameManager::instance.get();
    // Disabled before the move, so the controller's own movement can't disturb the new position
    // during the wait.
    if (gm && gm->firstPersonController) gm->firstPersonController->SetEnabled(false);
    if (gm && gm->player && gm->playerPositionAtExitFromScanningView) {
        const Transform& exit = gm->playerPositionAtExitFromScanningView->transform();
        gm->player->transform().SetPositionAndRotation(exit.position(), exit.rotation());
    }

    // Leaving the volume ends the counter contact, which switches the view back meanwhile.
    co_await StaticVariables::waitZeroFive;

    // Looked up again because the manager may have been destroyed during the wait, leaving the old
    // pointer dangling.
    gm = GameManager::instance.get();
    if (gm && gm->firstPersonController) gm->firstPersonController->SetEnabled(true);
    // Cleared before the null check, so the controls come back even without a manager.
    exitFromScanView = false;
    if (!gm) co_return;
    if (gm->itemsMainCamera) gm->itemsMainCamera->fieldOfView = GameManager::kWalkingItemsFov;
    gm->isPlayerAtCounter = false;
}

}  // namespace sup
