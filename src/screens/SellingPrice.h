#pragma once
// One row of the selling-price screen shown after a stocking: the product's icon and name, its
// buying price and the price it sells for at the checkout.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sup {

class SellingPrice : public Component {
  public:
    Ref<Text> itemNameText;
    Ref<Text> buyingPriceText;   // "( " + buying price + " )"
    Ref<Text> sellingPriceText;  // buying price + 25
    Ref<Image> oldItemIcon;
};

}  // namespace sup
