/*
 * Brings a customer to its place in the queue. Entry ends the waiting signs, writes the route
 * index on the label and aims the agent at the route point, or at the manager's top point for the
 * customer at the head. The update first checks whether to unload, slightly ahead of arrival, then
 * runs the arrival step and clears the walks. The leg flag gates both.
 */
#include "customers/states/MovingToCashier.h"

#include <string>

#include "customers/CustomersManager.h"

namespace sup {

void MovingToCashier::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToCashier)) return;
    sm.isItemsAreDroped = false;
    sm.StopCustomerWaitingSound();
    sm.DeactiveTheHud();
    sm.StopLookingAtPlayer();
    NavigationAgent* agent = sm.naveMeshAgent.get();
    if (agent) {
        agent->SetEnabled(true);
        agent->SetStopped(false);
        if (agent->isStopped())
            agent->SetStopped(false);
        else if (sm.IsLevelUp())
            agent->SetStopped(true);
    }
    sm.isMovedToCashier = true;
    if (Text* label = sm.queueIndexText.get()) label->text = std::to_string(sm.nextTargetPositionIndex);
    // The guard has proved the index to be inside the route; this point also stays the destination
    // when no manager exists.
    Ref<GameObject> destination = sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)];
    if (sm.isAtTopOfTheQueue)
        if (const CustomersManager* manager = CustomersManager::Instance.get())
            destination = manager->GetTopQueuePoint();
    SendAgentTo(destination);
    sm.RequestMovingPose(sm.customer.customerType);
    // Set on the agent itself, because the arrival test reads the distance from there.
    if (agent) agent->SetStoppingDistance(MovementSM::kCashierStoppingDistance);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
}

void MovingToCashier::UpdateLogic() {
    const NavigationAgent* agent = sm.naveMeshAgent.get();
    if (!agent) return;
    // Fires up to 0.2 before the customer stops: the products start dropping as it arrives.
    if (agent->remainingDistance() < agent->stoppingDistance() + 0.2f && sm.isMovedToCashier)
        sm.PlaceItemsAtCounter();
    // Until this passes, the call above can repeat each update: with a stopping distance of 0.5 it
    // runs whenever less than 0.7 remains.
    if (!sm.isMovedToCashier || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToCashier = false;
    sm.RequestIdlePose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_IDLE, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
}

}  // namespace sup
