#pragma once
// A customer state: a BaseState that knows its customer, typed.

#include "customers/BaseState.h"
#include "customers/MovementSM.h"

namespace sup {

class Grounded : public BaseState {
  public:
    Grounded(std::string name, MovementSM& stateMachine)
        : BaseState(std::move(name), stateMachine), sm(stateMachine) {}

    void UpdateLogic() override { BaseState::UpdateLogic(); }

    MovementSM& sm;
};

}  // namespace sup
