#pragma once
// The five cart types of data/carts.json: shop card texts, prices, the product count of a
// customer of that type and the carts owned on a first run.

#include <string>
#include <vector>

namespace sup {

struct CartType {
    int cartType = 0;  // 1-based type number, equal to its index + 1
    std::string cartName;
    int cartItemsCapacity = 0;       // product slots of its basket, shown on the shop card
    int maxNumberOfItemsToPick = 0;  // products a customer of this type buys
    int cartPriceValue = 0;          // price of one cart in the shop
    int maxAvailableCarts = 0;       // carts owned on a first run, 0 to 5
};

struct CartCatalogue {
    std::vector<CartType> cartTypes;  // indexed by type - 1
};

}  // namespace sup
