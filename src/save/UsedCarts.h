#pragma once
// How many carts of one type are in customers' hands right now (not saved).

namespace sup {

struct UsedCarts {
    int usedCartsCount = 0;
};

}  // namespace sup
