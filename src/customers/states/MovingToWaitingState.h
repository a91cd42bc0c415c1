#pragma once
// With the cart, to the waiting point the customer holds while products are missing.

#include "customers/states/Moving.h"

namespace sup {

class MovingToWaitingState : public Moving {
  public:
    explicit MovingToWaitingState(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
