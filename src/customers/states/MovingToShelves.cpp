#include "customers/states/MovingToShelves.h"

#include "platform/core/Log.h"

namespace sup {

void MovingToShelves::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToShelves)) return;
    NavigationAgent* agent = sm.naveMeshAgent.get();
    if (!agent) return;
    sm.isMovedToShelves = true;
    StartAgent(true);
    agent->ResetPath();
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    sm.RequestMovingPose(sm.customer.customerType);
    if (sm.IsShopperType()) {
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
        sm.stopingDistance = MovementSM::kStoppingDistance;
        agent->SetStoppingDistance(MovementSM::kStoppingDistance);
    }
}

void MovingToShelves::UpdateLogic() {
    if (!sm.isMovedToShelves) return;
    if (!TargetPoint()) {
        log::Error("NPC Point is missing ");
        return;
    }
    if (!ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToShelves = false;
    sm.RequestIdlePose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
    sm.PickUpItemsInCart();
}

}  // namespace sup
