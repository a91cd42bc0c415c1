#include "customers/states/MovingToBeforeQueueTopPoint.h"

namespace sup {

void MovingToBeforeQueueTopPoint::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToBeforeQueueTop)) return;
    sm.isMovedToBeforeQueueTop = true;
    StartAgent(false);
    // Kept for the rest of the customer's life: it moves up the queue and leaves slowly.
    if (NavigationAgent* agent = sm.naveMeshAgent.get())
        agent->SetSpeed(MovementSM::kBeforeQueueTopSpeed);
    sm.stopingDistance = MovementSM::kStoppingDistance;
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    sm.RequestMovingPose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
}

void MovingToBeforeQueueTopPoint::UpdateLogic() {
    if (!sm.isMovedToBeforeQueueTop || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToBeforeQueueTop = false;
    sm.GoToQueueTopFromJustBeforeQueuePoint();
}

}  // namespace sup
