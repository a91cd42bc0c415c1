#pragma once
// With the cart, back to a shelf where products were missing. It stays current at the
// shelf while the customer picks there.

#include "customers/states/MovingToShelves.h"

namespace sup {

class MovingToPartiallyVisitedShelves : public MovingToShelves {
  public:
    explicit MovingToPartiallyVisitedShelves(MovementSM& stateMachine) : MovingToShelves(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
