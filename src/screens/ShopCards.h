#pragma once
// The shop's cards: one per cart type and one per shelf, with the markers, covers and labels
// the shop shows and hides by level, choice and purchase.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sup {

struct CartUIInShop {
    Ref<GameObject> cartHolder;     // the card; its Button holds the cover
    Ref<GameObject> selectedCard;   // selection marker
    Ref<GameObject> purchasedCard;  // cover: sold out or not yet available
    Ref<GameObject> purchasedText;  // mark of a sold-out type
    Ref<GameObject> RequiredLevelText;
    Ref<Text> cartName;
    Ref<Text> cartItemsCapacity;
    Ref<Text> cartQuantity;  // carts of this type owned
    Ref<Text> cartPrice;
    int cartPriceValue = 0;
};

struct ShelfUIInShop {
    Ref<GameObject> selectedShelfCard;  // selection marker
    Ref<GameObject> purchasedCard;      // cover of a bought shelf
    Ref<Image> shelfIcon;
    Ref<Text> shelfName;
    Ref<Text> shelfPrice;
    int shelfPriceValue = 0;  // deducted when the shelf is bought
    Ref<GameObject> requiredLevelText;
    Ref<GameObject> purchasedText;
};

}  // namespace sup
