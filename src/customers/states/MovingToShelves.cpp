/*
 * Walks the cart to the next shelf, stands the customer there and starts the picking.
 */
#include "customers/states/MovingToShelves.h"

#include "platform/core/Log.h"

namespace sup {

void MovingToShelves::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToShelves)) return;
    NavigationAgent* agent = sm.naveMeshAgent.get();
    // Without an agent the leg flag stays clear, so a later entry can still start the leg.
    if (!agent) return;
    sm.isMovedToShelves = true;
    StartAgent(true);
    agent->ResetPath();
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    WalkWithCart();
    if (sm.IsShopperType()) agent->SetStoppingDistance(MovementSM::kStoppingDistance);
}

void MovingToShelves::UpdateLogic() {
    if (!sm.isMovedToShelves) return;
    // Checked separately because the arrival test reports a missing point merely as not arrived,
    // which would leave the customer waiting without a log entry.
    if (!TargetPoint()) {
        log::Error("NPC Point is missing ");
        return;
    }
    if (!ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToShelves = false;
    StandWithCart();
    sm.PickUpItemsInCart();
}

}  // namespace sup
