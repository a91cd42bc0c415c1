#pragma once
// With the cart, to the standing point of the next shelf of the shopping list.

#include "customers/states/Moving.h"

namespace sup {

class MovingToShelves : public Moving {
  public:
    explicit MovingToShelves(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
