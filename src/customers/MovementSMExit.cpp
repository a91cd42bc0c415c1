// The customer's end at the exit point: its cart back to the row if it still holds one, the
// record emptied, and the object removed 2 s later.

#include <algorithm>

#include "checkout/GameManager.h"
#include "customers/CustomersManager.h"
#include "customers/MovementSM.h"
#include "platform/core/World.h"
#include "save/CartsManager.h"

namespace sup {

namespace {
constexpr float kRemovalDelay = 2;
}

void MovementSM::DestroyCustomer() {
    // A refused customer leaves the game's scanning flag as it is.
    if (!isCustomerRefused)
        if (GameManager* game = GameManager::instance.get()) game->isScanningStarted = false;
    customer.isCustomerServed = !isCustomerRefused;
    // freeThisCart is set when PlaceItemsAtCounterFromAir has already returned the cart; without
    // the test the same cart would be freed twice. This must come before customerType is set to 0
    // below, since the type tells which cart to free.
    if (isCartPickedUp && !freeThisCart)
        if (CartsManager* carts = CartsManager::Instance.get()) carts->FreeCart(customer.customerType);
    SetExpession(0);
    customer.customerType = 0;
    customer.customerName.clear();
    customer.isMale = false;
    customer.isCustomerAvailable = true;
    customer.shelvesToVisit.clear();
    customer.maxNumberOfItemsToPick = 0;
    customerPathCurrentIndex = 0;
    currentShelfIndex = 0;
    isCartPickedUp = false;
    isAtTopOfTheQueue = false;
    p0 = p1 = p2 = p3 = Vec3{};
    StartRoutine(RemoveCustomer());
}

Routine MovementSM::RemoveCustomer() {
    co_await WaitSeconds(kRemovalDelay);
    if (GameManager* game = GameManager::instance.get()) {
        // Removed from the game's list before the object goes to the manager, so the list does not
        // keep a customer that is gone. One not in the list is simply skipped.
        auto& list = game->movementSMList;
        if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) list.erase(it);
    }
    npc_Path.clear();
    itemsInCart.clear();
    // Comes last, because everything above still uses this customer.
    if (CustomersManager* manager = CustomersManager::Instance.get())
        manager->RemoveCustomerFromPool(gameObject());
}

}  // namespace sup
