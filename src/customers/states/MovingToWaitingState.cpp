/*
 * Takes one leg to the waiting point with the cart, then goes idle, sets the standing pose and
 * reports the arrival to the state machine.
 */
#include "customers/states/MovingToWaitingState.h"

namespace sup {

void MovingToWaitingState::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToWaitingState)) return;
    sm.isMovedToWaitingState = true;
    StartAgent(false);
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    WalkWithCart();
}

void MovingToWaitingState::UpdateLogic() {
    if (!sm.isMovedToWaitingState || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    // Cleared before the report, so the guard already accepts a new leg.
    sm.isMovedToWaitingState = false;
    StandWithCart();
    sm.ReachedAtWaitingPoint();
}

}  // namespace sup
