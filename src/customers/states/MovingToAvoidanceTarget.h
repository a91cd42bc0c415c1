#pragma once
// With the cart, to an avoidance point chosen by the queue's length, clear of the cart row.

#include "customers/states/Moving.h"

namespace sup {

class MovingToAvoidanceTarget : public Moving {
  public:
    explicit MovingToAvoidanceTarget(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;

    // The avoidance point for this many customers in the checkout queue.
    static int AvoidancePointFor(int customersInQueue);
};

}  // namespace sup
