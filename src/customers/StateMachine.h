#pragma once
// A behaviour that runs one current state: each frame the state's logic, then the machine's
// timers; after every update of the frame, the state's physics step.

#include "checkout/CheckoutCustomer.h"
#include "customers/BaseState.h"

namespace sup {

class StateMachine : public CheckoutCustomer {
  public:
    BaseState* currentState = nullptr;

    // Exit of the current state, then the new one is current before its Enter runs, so an
    // Enter can test whether its own state is the current one.
    void ChangeState(BaseState* newState);

    virtual void Timer() {}
    virtual void TimerForOutOfStockItems() {}
    virtual void BlendShape() {}
    virtual BaseState* GetInitialState() { return nullptr; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace sup
