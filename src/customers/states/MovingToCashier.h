#pragma once
// To the customer's place in the queue; at the head the products go on the counter.

#include "customers/states/Moving.h"

namespace sup {

class MovingToCashier : public Moving {
  public:
    explicit MovingToCashier(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
