#pragma once
// A customer as the checkout sees it: what the player's sight ray and the scanning view ask of
// the customer they deal with. The customer's state machine derives from it, so the game
// manager can hold "the customer at the counter" and "the customer waiting for missing
// products" without depending on the customer's states.

#include "platform/core/Component.h"

namespace sup {

class CheckoutCustomer : public Component {
  public:
    // The out-of-stock wait countdown runs (the customer waits for missing products).
    virtual bool IsOutOfStockTimerRunning() const = 0;
    // Hides the hints over the customer's products on the counter.
    virtual void DeactiveInstructionAtItems() = 0;
};

}  // namespace sup
