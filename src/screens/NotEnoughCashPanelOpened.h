#pragma once
// Where the not-enough-cash panel was opened from.

namespace sup {

enum class NotEnoughCashPanelOpened {
    None = 0,
    FromCartBuyScreen = 1,
    FromShelfBuyScreen = 2,
    FromSelectedItemsPaymentScreen = 3,
};

}  // namespace sup
