#pragma once
// What the HUD reads of the customer at the counter: how many products its cart holds. The
// customer agent implements it beside its checkout side.

namespace sup {

class CartContents {
  public:
    virtual ~CartContents() = default;
    // The products in the cart (`itemsInCart`), scanned or not.
    virtual int ItemsInCartCount() const = 0;
};

}  // namespace sup
