#pragma once
// The restocking signal as a customer hears it. When the player taps to continue after a paid
// order was placed on the shelves, the marketplace marks, on every customer of
// `GameManager::movementSMList`, the shopping-list entries of the restocked shelves
// (`hasCustomerReceivedInventorySignal`), stops their out-of-stock countdown and closes their
// missing-items panel; one frame later it calls this on each of those customers that is
// visiting incomplete shelves and has not gone to the queue. The customer agent implements it.

namespace sup {

class RestockingSignal {
  public:
    virtual ~RestockingSignal() = default;
    virtual void GoToShelvesWhoReceiveSignals() = 0;
};

}  // namespace sup
