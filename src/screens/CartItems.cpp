/*
 * Counts an order's lines and its non-empty shelves; shelves holding 3, 0 and 2 lines give
 * lineCount 5, barLength 2 and step 0.2.
 */
#include "screens/CartItems.h"

namespace sup {

StockingProgress ProgressOf(const std::vector<CartItems>& order) {
    StockingProgress progress;
    for (const CartItems& shelf : order) {
        if (shelf.cartItems.empty()) continue;
        progress.lineCount += static_cast<int>(shelf.cartItems.size());
        ++progress.barLength;
    }
    if (progress.lineCount > 0) progress.step = 1.0f / static_cast<float>(progress.lineCount);
    return progress;
}

}  // namespace sup
