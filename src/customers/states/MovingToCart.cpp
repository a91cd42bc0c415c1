/*
 * Runs the leg to the cart: entry claims it through a flag and sends the agent off in the plain
 * walk, and arrival idles the customer before it picks up the cart.
 */
#include "customers/states/MovingToCart.h"

namespace sup {

void MovingToCart::Enter() {
    Moving::Enter();
    if (!MayStartLeg(true, sm.isMovedToCart)) return;
    sm.isMovedToCart = true;
    StartAgent(true);
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_IDLE, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, true);
    sm.stopingDistance = MovementSM::kStoppingDistance;
}

void MovingToCart::UpdateLogic() {
    if (!sm.isMovedToCart || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    // Cleared before the pick-up, so the guard already accepts a new cart leg during that call.
    sm.isMovedToCart = false;
    sm.PickUpCart();
}

}  // namespace sup
