#pragma once
// The marketplace cards of one shelf's tab, one entry per item index in every list.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace sup {

struct ItemCard {
    std::vector<Ref<GameObject>> itemSelectedCard;  // the selected marker
    std::vector<Ref<Text>> itemNameText;
    std::vector<Ref<Text>> itemPriceRichText;  // "<sprite=0> " + buying price
    std::vector<Ref<Text>> itemPriceText;      // not written
    std::vector<Ref<Text>> itemsQuantityText;  // stock of the working copy
    std::vector<Ref<GameObject>> lowStockArrowIndicator;  // a waiting customer misses it
    std::vector<Ref<GameObject>> lowStockArrow;           // not driven
};

}  // namespace sup
