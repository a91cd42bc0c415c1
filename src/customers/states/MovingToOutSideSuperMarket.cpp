#include "customers/states/MovingToOutSideSuperMarket.h"

namespace sup {

void MovingToOutSideSuperMarket::Enter() {
    Moving::Enter();
    if (!MayStartLeg(true, sm.isMovedToOutSideSuperMarket)) return;
    sm.StopCustomerWaitingSound();
    sm.DeactiveTheHud();
    sm.StopLookingAtPlayer();
    sm.isMovedToOutSideSuperMarket = true;
    if (sm.naveMeshAgent) {
        // The arrival before this leg stopped the agent; it walks out like every other leg.
        StartAgent(false);
        SendAgentTo(sm.CustomerGoBackPosition());
    }
    if (sm.customer.isCustomerRefused) {
        sm.ResetHands();
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, true);
    } else {
        // The bag is carried in the pose of cart type 1, whatever cart the customer had.
        sm.RequestMovingPose(1);
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
    }
    if (sm.isCustomerWaitingForCart) {
        sm.ResetHands();
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, true);
    }
}

void MovingToOutSideSuperMarket::UpdateLogic() {
    if (!sm.isMovedToOutSideSuperMarket || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.isMovedToOutSideSuperMarket = false;
    sm.DestroyCustomer();
}

}  // namespace sup
