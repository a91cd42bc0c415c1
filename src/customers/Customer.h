#pragma once
// The record every customer carries: who it is, where it stands in the store's life, and its
// shopping list, one entry per shelf in visiting order.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

// One shelf of a shopping list.
struct ShelvesToVisit {
    int shelfIndex = 0;
    bool shelfIsNotCompletelyVisited = false;  // a wanted product was out of stock at the visit
    bool hasCustomerReceivedInventorySignal = false;
    std::vector<int> itemToBuyIndex;          // item ids, one entry per unit, repeats allowed
    std::vector<int> unPickedItemsIndexes;    // ids out of stock at the visit, one per unit
    std::vector<int> quantityToBuyOfEachItem;  // parallel to itemToBuyIndex, always 1
    Ref<GameObject> shelfPoint;                // where the customer stands
    Ref<GameObject> animationPoint;            // where picked products appear
};

struct Customer {
    std::string customerName;
    bool isMale = false;
    bool isCustomerAvailable = true;  // false while out in the store
    bool isCustomerServed = false;
    bool isCustomerRefused = false;
    int customerType = 0;  // 1 to 5: cart type and number of shelves; 0 once destroyed
    int customerQueueIndex = 0;
    int maxNumberOfItemsToPick = 0;
    std::vector<ShelvesToVisit> shelvesToVisit;
};

// The product slots inside one cart type's basket.
struct ItemPositionsInCart {
    std::vector<Ref<GameObject>> itemsPositionsInCart;
};

}  // namespace sup
