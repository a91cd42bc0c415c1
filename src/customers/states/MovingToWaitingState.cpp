#include "customers/states/MovingToWaitingState.h"

namespace sup {

void MovingToWaitingState::Enter() {
    Moving::Enter();
    if (!MayStartLeg(false, sm.isMovedToWaitingState)) return;
    sm.isMovedToWaitingState = true;
    StartAgent(false);
    SendAgentTo(sm.npc_Path[static_cast<std::size_t>(sm.nextTargetPositionIndex)]);
    sm.RequestMovingPose(sm.customer.customerType);
    if (sm.IsShopperType()) {
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
        sm.stopingDistance = MovementSM::kStoppingDistance;
    }
}

void MovingToWaitingState::UpdateLogic() {
    if (!sm.isMovedToWaitingState || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToWaitingState = false;
    sm.RequestIdlePose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
    sm.ReachedAtWaitingPoint();
}

}  // namespace sup
