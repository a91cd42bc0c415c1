#pragma once
// Standing still. Entered on every arrival; at the cart point (route index 0) it also gives the
// customer its idle-with-cart look.

#include "customers/states/Grounded.h"

namespace sup {

class Idle : public Grounded {
  public:
    explicit Idle(MovementSM& stateMachine) : Grounded("Idle", stateMachine) {}
    void Enter() override;
};

}  // namespace sup
