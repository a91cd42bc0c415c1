#pragma once
// The products of one shelf record: three parallel arrays indexed by item id.

#include <string>
#include <vector>

#include "save/JsonFields.h"

namespace sup {

struct Items {
    std::vector<std::string> itemName;
    std::vector<int> itemPrice;          // checkout value of one unit
    std::vector<int> availableQuantity;  // units on the shelf; 0 is out of stock

    template <class V>
    void Fields(V& v) {
        v("itemName", itemName);
        v("itemPrice", itemPrice, Within{0});
        v("availableQuantity", availableQuantity, Within{0});
    }
    bool operator==(const Items&) const = default;
};

}  // namespace sup
