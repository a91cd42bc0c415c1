#pragma once
// Walking empty-handed to the cart point of the customer's type.

#include "customers/states/Moving.h"

namespace sup {

class MovingToCart : public Moving {
  public:
    explicit MovingToCart(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
