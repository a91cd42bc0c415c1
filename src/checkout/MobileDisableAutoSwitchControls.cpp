/*
 * Pins the control scheme in use when Start runs; without a playerInput nothing happens.
 */
#include "checkout/MobileDisableAutoSwitchControls.h"

#include "checkout/PlayerInput.h"

namespace sup {

void MobileDisableAutoSwitchControls::Start() {
    if (!playerInput) return;
    playerInput->SetNeverAutoSwitchControlSchemes(true);
}

}  // namespace sup
