// GameManager: the end of scanning for the customer at the counter.

#include "checkout/GameManager.h"
#include "screens/CartContents.h"

namespace sup {

void GameManager::ShouldItemsAreReadyToMoveInCart() {
    CheckoutCustomer* customer = currentCustomerMovementFS.get();
    const auto* cart = dynamic_cast<const CartContents*>(customer);
    if (!customer || !cart || totalProductsScanned < cart->ItemsInCartCount()) return;
    SetBasketCollider(false);
    if (customer->moveItemsBackToCart) return;
    customer->moveItemsBackToCart = true;
    customer->MoveItemsBackToCart();
}

}  // namespace sup
