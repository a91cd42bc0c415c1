#pragma once
// Slowly, to the point just before the head of an empty queue.

#include "customers/states/Moving.h"

namespace sup {

class MovingToBeforeQueueTopPoint : public Moving {
  public:
    explicit MovingToBeforeQueueTopPoint(MovementSM& stateMachine) : Moving(stateMachine) {}
    void Enter() override;
    void UpdateLogic() override;
};

}  // namespace sup
