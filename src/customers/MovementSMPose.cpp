/*
 * Passes the customer's pose requests on to its rig: a moving or idle pose by cart type, or hands
 * reset; without a rig nothing happens.
 */
#include "customers/MovementSM.h"
#include "customers/RigControl.h"

namespace sup {

void MovementSM::RequestMovingPose(int cartType) const {
    if (RigControl* rig = rigControl.get()) rig->SetIKPointForEachCartIn_MovingCase(cartType);
}

void MovementSM::RequestIdlePose(int cartType) const {
    if (RigControl* rig = rigControl.get()) rig->SetIKPointForEachCart_InIdleCase(cartType);
}

void MovementSM::ResetHands() const {
    if (RigControl* rig = rigControl.get()) rig->ResetHands();
}

}  // namespace sup
