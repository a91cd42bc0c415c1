/*
 * Supplies the pieces from which walking states build a leg: a guard, agent start and destination,
 * an arrival test, and poses. A state's entry passes the guard before it indexes the route, then
 * starts the agent and sends it off; its updates test for arrival and run the arrival step. All of
 * this works on the shared state machine, so even the const helpers change the customer.
 */
#include "customers/states/Moving.h"

#include "customers/states/Idle.h"

namespace sup {

bool Moving::DestinationReached(const NavigationAgent& agent, Vec3 actualPosition) {
    if (agent.pathPending()) return Distance(actualPosition, agent.pathEndPosition()) <= agent.stoppingDistance();
    return agent.remainingDistanceWithin(agent.stoppingDistance());
}

void Moving::UpdateLogic() {
    Grounded::UpdateLogic();
    sm.ChangeState(sm.idleState.get());
    // The stop follows the state change because Idle's entry at route index 0 clears the stopped
    // mark.
    if (NavigationAgent* agent = sm.naveMeshAgent.get()) agent->SetStopped(true);
}

bool Moving::MayStartLeg(bool wrap, bool legFlag) const {
    const int length = static_cast<int>(sm.npc_Path.size());
    // On a route of 5 points, index 5 becomes 0 with wrap and fails the guard without it. An empty
    // route fails either way, since 0 >= 0.
    if (wrap && sm.nextTargetPositionIndex >= length) sm.nextTargetPositionIndex = 0;
    if (sm.nextTargetPositionIndex >= length || sm.nextTargetPositionIndex < 0) return false;
    return !legFlag;
}

void Moving::StartAgent(bool levelUpStop) const {
    NavigationAgent* agent = sm.naveMeshAgent.get();
    if (!agent) return;
    agent->SetEnabled(true);
    agent->SetStopped(false);
    agent->updateRotation = true;  // a walking customer faces its way again
    if (levelUpStop && sm.IsLevelUp()) agent->SetStopped(true);
}

void Moving::SendAgentTo(const Ref<GameObject>& point) const {
    // Recorded before the checks, so the current destination changes even when there is no agent
    // to send or the point is empty.
    sm.currentDestinationPoint = point;
    NavigationAgent* agent = sm.naveMeshAgent.get();
    if (!agent || !point) return;
    agent->SetDestination(point->transform().position());
}

GameObject* Moving::TargetPoint() const {
    const int i = sm.nextTargetPositionIndex;
    if (i < 0 || i >= static_cast<int>(sm.npc_Path.size())) return nullptr;
    return sm.npc_Path[static_cast<std::size_t>(i)].get();
}

bool Moving::ArrivedAtTarget() const {
    const NavigationAgent* agent = sm.naveMeshAgent.get();
    const GameObject* point = TargetPoint();
    // The point's position counts only while a path is pending, but a missing point always means
    // not arrived.
    if (!agent || !point) return false;
    return DestinationReached(*agent, point->transform().position());
}

void Moving::WalkWithCart() const {
    sm.RequestMovingPose(sm.customer.customerType);
    if (!sm.IsShopperType()) return;
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
    sm.stopingDistance = MovementSM::kStoppingDistance;
}

void Moving::StandWithCart() const {
    sm.RequestIdlePose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, false);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_TROLLYCART_WALK, false);
}

}  // namespace sup
