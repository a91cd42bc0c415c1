/*
 * Walks one leg to a point picked from the manager's list by queue length, and on arrival sends
 * the customer on to the shelves.
 */
#include "customers/states/MovingToAvoidanceTarget.h"

#include "customers/CustomersManager.h"

namespace sup {

int MovingToAvoidanceTarget::AvoidancePointFor(int customersInQueue) {
    // Lengths 0 to 2 give point 0, 4 gives point 1, and 3 or anything from 5 up gives point 2.
    if (customersInQueue <= 2) return 0;
    if (customersInQueue == 4) return 1;
    return 2;
}

void MovingToAvoidanceTarget::Enter() {
    Moving::Enter();
    if (!MayStartLeg(true, sm.isMovedToAvoidanceTarget)) return;
    sm.isMovedToAvoidanceTarget = true;
    StartAgent(false);
    if (const CustomersManager* manager = CustomersManager::Instance.get()) {
        const auto point = static_cast<std::size_t>(
            AvoidancePointFor(static_cast<int>(manager->customersInQueue.size())));
        // A list too short for the pick sets no new destination, though the pose and walk below
        // still apply.
        if (point < manager->cutomers_Avoidance_Points.size())
            SendAgentTo(manager->cutomers_Avoidance_Points[point]);
    }
    sm.RequestMovingPose(sm.customer.customerType);
    sm.SetAnimatorBool(MovementSM::ANIMATOR_PARAM_HANDCART_WALK, true);
}

void MovingToAvoidanceTarget::UpdateLogic() {
    if (!sm.isMovedToAvoidanceTarget || !ArrivedAtTarget()) return;
    Moving::UpdateLogic();
    sm.GotoShelvesNow();
}

}  // namespace sup
