#pragma once
// The marketplace selection and order: one selected product (`Item`), a shelf's selected
// products in the order they were tapped (`CartItems`), and what the stocking cutscene's
// progress bar makes of an order.

#include <string>
#include <vector>

namespace sup {

struct Item {
    int item_Id = 0;   // item index on its shelf
    int shelf_Id = 0;  // shelf index
    std::string item_Name;
    float item_price = 0;  // buying price of one unit
    int item_Quantity = 0;
};

struct CartItems {
    std::vector<Item> cartItems;
};

// The progress bar of one stocking: it grows by `step` per order line (lines, not units); the
// bar is shown when `barLength`, the number of shelves with at least one line, is above 0.
struct StockingProgress {
    int lineCount = 0;
    int barLength = 0;
    float step = 0;  // 1 / lineCount; 0 for an empty order
};

StockingProgress ProgressOf(const std::vector<CartItems>& order);

}  // namespace sup
