#pragma once
// Out of the store to the exit point, with the bag, free-handed or angry.

#include "customers/states/Moving.h"

namespace sup {

class MovingToOutSideSuperMarket : public Moving {
  public:
    explicit MovingToOutSideSuperMarket(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
