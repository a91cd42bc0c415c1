/*
 * Walks the cart back to a shelf and shows the wanted items there, with one flag marking the walk
 * and another the visit.
 */
#include "customers/states/MovingToPartiallyVisitedShelves.h"

namespace sup {

void MovingToPartiallyVisitedShelves::Enter() {
    // Calls Moving's entry directly, since the parent's would start an ordinary shelf leg and set
    // that leg's flag.
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToPartiallyVisitedShelves)) return;
    sm.isMovedToPartiallyVisitedShelves = true;
    StartAgent(true);
    sm.StopCustomerWaitingSound();
    sm.customerIsVisitingPartiallyVisitedShelves = false;
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    WalkWithCart();
}

// No arrival step: the state stays current while the customer picks at the shelf.
void MovingToPartiallyVisitedShelves::UpdateLogic() {
    if (!sm.isMovedToPartiallyVisitedShelves || !ArrivedAtTarget()) return;
    // Later updates now return at the guard, so the items are enabled once per leg.
    sm.isMovedToPartiallyVisitedShelves = false;
    sm.customerIsVisitingPartiallyVisitedShelves = true;
    if (NavigationAgent* agent = sm.naveMeshAgent.get()) agent->SetStopped(true);
    StandWithCart();
    sm.EnableItemsOnHUD();
}

}  // namespace sup
