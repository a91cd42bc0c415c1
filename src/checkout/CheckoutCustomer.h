#pragma once
// A customer as the checkout sees it: what the player's sight ray, the scanning view and the
// products being scanned ask of the customer they deal with. The customer's state machine
// derives from it, so the game manager can hold "the customer at the counter" and "the customer
// waiting for missing products" without depending on the customer's states.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

class CheckoutCustomer : public Component {
  public:
    // The player has picked up one of this customer's products: its counter countdown no longer
    // makes it refuse.
    bool hasScanningStarted = false;
    // The bag stage has been started; set once, by GameManager::ShouldItemsAreReadyToMoveInCart.
    bool moveItemsBackToCart = false;
    // The clock bubble above the customer while its counter countdown runs.
    Ref<GameObject> customerClockTimer;

    // The out-of-stock wait countdown runs (the customer waits for missing products).
    virtual bool IsOutOfStockTimerRunning() const = 0;
    // Hides the hints over the customer's products on the counter.
    virtual void DeactiveInstructionAtItems() = 0;
    // Every product is scanned or in the basket: bag them and hand the bag over (the customer
    // agent does; a customer without a bag stage has nothing to do).
    virtual void MoveItemsBackToCart() {}
};

}  // namespace sup
