#pragma once
// Where the current rewarded video for cash was started from, so its payout reports the right
// event.

namespace sup {

enum class RVPath {
    None = 0,
    ShopTopBarRV = 1,   // the shop's top bar
    cartPaymentRV = 2,  // the order payment screen
};

}  // namespace sup
