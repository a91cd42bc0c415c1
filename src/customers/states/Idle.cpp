/*
 * Gives a customer its standing look: away from route index 0 only the plain walk is switched off,
 * while at index 0 the agent is readied and the full idle pose set.
 */
#include "customers/states/Idle.h"

namespace sup {

void Idle::Enter() {
    Grounded::Enter();
    // If the machine no longer names this state after the base entry, agent and animator are left
    // alone.
    if (sm.currentState != this) return;
    if (sm.nextTargetPositionIndex != 0) {
        sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, false);
        return;
    }
    if (NavigationAgent* agent = sm.naveMeshAgent.get()) {
        agent->SetEnabled(true);
        agent->SetStopped(false);
    }
    sm.RequestIdlePose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_SIMPE_IDLE, true);
}

}  // namespace sup
